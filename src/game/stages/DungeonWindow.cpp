/*
 * Runs the quest hub: each opening starts on the day side, draws a line of talk, refreshes the
 * clear counts and decides which entries show. Progress is read from milestones, both for the
 * entries and for the talk table. A talk index selects a line from the story file and the text
 * widget that shows it, so the two lists run in parallel.
 */
#include "game/stages/DungeonWindow.h"

#include <algorithm>

#include "game/define/DefinitionEntry.h"
#include "game/state/ClearCount.h"
#include "game/state/Milestone.h"
#include "game/ui/LockNotice.h"
#include "platform/Device.h"
#include "platform/Format.h"
#include "platform/Random.h"

namespace vm {
namespace {

constexpr StageType Day = StageType::Normal, Night = StageType::NightMare;
constexpr StageLevel Easy = StageLevel::Easy, Normal = StageLevel::Normal, Hard = StageLevel::Hard;

/// A clear that gives Wren more to say: the lines below `bound`.
struct TalkLevel {
  Milestone clear;
  int bound;
};

constexpr int kFirstTalkLevel = 2, kFirstDrawnLine = 2;
// Rows must run from the earliest clear to the latest, because QuestGirl searches from the bottom
// and takes the first match. A row's position also gives the level shown, so inserting one raises
// the level of the rows after it.
constexpr TalkLevel kTalkLevels[] = {
    {kLessonsDone, 5},        {{Day, 2, Easy}, 11},
    {{Day, 5, Easy}, 16},     {{Day, 7, Easy}, 19},
    {{Day, 2, Normal}, 22},   {{Day, 5, Normal}, 25},
    {{Day, 7, Normal}, 28},   {{Day, 2, Hard}, 32},
    {{Day, 5, Hard}, 36},     {{Day, 7, Hard}, 40},
    {{Night, 2, Easy}, 43},   {{Night, 5, Easy}, 46},
    {{Night, 7, Easy}, 51},   {{Night, 2, Normal}, 55},
    {{Night, 5, Normal}, 58}, {{Night, 7, Normal}, 61},
    {{Night, 2, Hard}, 64},   {{Night, 5, Hard}, 68},
    {{Night, 7, Hard}, 75},   {{StageType::Challenge, 1, Easy}, 79},
};

/// Wren's lines, in the language of the run.
struct Talk {
  Talk() {
    DefinitionEntry::ReadAll(Device::ContentFolder() / "story/talk.json",
                             [this](const DefinitionEntry& entry) {
                               // File order matters: a line's position is the index that ShowTalk
                               // uses. The language is chosen here, while reading, and not when a
                               // line is shown.
                               lines.push_back(Localized(entry.Text("jp"), entry.Text("en")));
                             });
  }
  std::vector<std::string> lines;
};

}  // namespace

DungeonWindow::DungeonWindow() : Window({.backPanel = false, .fadeOnOpen = true, .fadeOnClose = true}) {
  Linked<HomeShell>("titleManager");
  Ref("windowRectTransform");
  TellWhatOpens(dummyButton, kLessonsDone);
}

void DungeonWindow::OnInit() {
  nightModeToggle.onValueChanged.Connect(*this, [this](bool isNight) { SetNightMode(isNight); });
  ShowTalk(0);
}

void DungeonWindow::CheckOpen() {
  if (kLessonsDone.Cleared()) OpenWindow();
}

void DungeonWindow::OnOpen() {
  // The toggle is set without its event, so the day side has to be applied by the direct call that
  // follows.
  nightModeToggle.SetOnWithoutNotify(false);
  SetNightMode(false);
  QuestGirl();
  UpdateDayText();
  UpdateLessonText();
  UpdateNightText();
  UpdateDay2Text();
  CheckChapter2();
}

void DungeonWindow::SetNightMode(bool isNight) {
  for (Node* night : {&nightBG, &nightStage}) night->SetActive(isNight);
  for (Node* day : {&dayBG, &dayStage}) day->SetActive(!isNight);
}

void DungeonWindow::UpdateStageText(StageType stageType, int maxStageId, int maxDisplayValue,
                                    Text& targetText) {
  // Counts clears up to Hard and caps the result at the total: 26 clears against a total of 24
  // read 24/24.
  const int count = CountClears(stageType, 0, maxStageId, Hard);
  targetText.SetText(Format(" {0}/{1}", std::min(count, maxDisplayValue), maxDisplayValue));
}

// With nothing cleared only the dummy entry and the lesson dot show. The lessons bring the main
// entry with its dot, and the finished campaign removes that dot and brings the second entry.
void DungeonWindow::CheckChapter2() {
  const bool lessons = kLessonsDone.Cleared(), campaign = kCampaignDone.Cleared();
  mainStageButton.SetActive(lessons);
  secondStageButton.SetActive(campaign);
  dummyButton.SetActive(!lessons && !campaign);
  // The lock hides the whole entry, and so its dot, which would otherwise peek out at the corner.
  DayPotti.SetActive(lessons && !campaign && !MainQuestLocked());
  LessonPotti.SetActive(!lessons && !campaign);
}

void DungeonWindow::QuestGirl() {
  for (int row = std::size(kTalkLevels) - 1; row >= 0; --row) {
    if (!kTalkLevels[row].clear.Cleared()) continue;
    // The level is the row plus 2, padded to two digits. If the latest clear is day stage 2 on
    // Easy, that is row 1: the text reads 03 and the draw below gets 2 and 11. With no row
    // cleared, the loop ends and level and line stay as they were.
    TalkLv.SetText(Format("{0:D2}", kFirstTalkLevel + row));
    return ShowTalk(Random::Range(kFirstDrawnLine, kTalkLevels[row].bound));
  }
}

void DungeonWindow::ShowTalk(int index) {
  // Both at() calls throw when the index lies past the widgets or past the lines, so the two lists
  // must grow together.
  dungeonPrefabs.at(index)->SetText(Device::Current().Single<Talk>().lines.at(index));
  ShowOnly(dungeonPrefabs, index);
}

void DungeonWindow::InfoOpenWindow() {
  // Closing does not deactivate the panel; ShowInfo only makes it transparent and lets presses
  // through. Opening activates it in case it has not been active yet.
  canvasGroup.SetActive(true);
  ShowInfo(true);
}

void DungeonWindow::ShowInfo(bool shown) {
  canvasGroup.alpha = shown ? 1 : 0;
  canvasGroup.interactable = shown;
  canvasGroup.letsPressesThrough = !shown;
}

}  // namespace vm
