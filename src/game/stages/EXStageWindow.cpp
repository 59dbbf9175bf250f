/*
 * Shows the extra stage modes with their clear counts, and a lock in place of each entry whose
 * milestone is not reached. The constructor gathers the count texts in table order, and
 * UpdateClearCounts walks the same table to fill them. Init fills the counts and closes the
 * window; Open refreshes the locks and the new-mode dot.
 */
#include "game/stages/EXStageWindow.h"

#include <algorithm>

#include "engine/widgets/Text.h"
#include "game/services/SoundManager.h"
#include "game/state/ClearCount.h"
#include "game/state/Milestone.h"
#include "game/ui/LockNotice.h"
#include "platform/Format.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

using enum StageType;

/// A text that counts the clears of one or two families.
struct Counter {
  // The name of the scene text that the constructor binds.
  std::string_view field;
  int total, maxStageID;
  StageType family;
  // When set, its clears are added to the first family's, counted up to the same maxStageID.
  std::optional<StageType> secondFamily{};
};

// The total caps the sum as well: the job row with 6 Beast and 5 Healer clears makes 11 and reads
// 9/9. Rows can be reordered freely, since texts and counts both follow this table.
constexpr Counter kCounters[] = {
    {"specialClearText", 9, 3, Special},   {"challengeClearText", 6, 1, Challenge, RimitBoss},
    {"beastClearText", 9, 9, Beast},       {"healerClearText", 9, 9, Healer},
    {"jobClearText", 9, 9, Beast, Healer}, {"hanabiClearText", 3, 3, Hanabi},
    {"eventClearText", 3, 3, Event},       {"scoreClearText", 6, 3, Event, Hanabi},
};

void ShowEntryOrLock(Node& entry, Node& lock, const Milestone& gate) {
  entry.SetActive(gate.Cleared());
  // Reads the entry's state back, so exactly one of entry and lock is set active.
  lock.SetActive(!entry.Active());
}

}  // namespace

EXStageWindow::EXStageWindow() {
  for (const Counter& counter : kCounters) clearTexts.push_back(&Ref<Text>(counter.field));
  // Each lock names the same milestone here as in ToggleButton; change both together, or the
  // notice tells of a different condition than the one that opens the entry.
  TellWhatOpens(challengeLock, kNightmareDone);
  TellWhatOpens(jobDunLock, kCampaignDone);
  TellWhatOpens(scoreLock, kCampaignDone);
}

void EXStageWindow::Init(HomeShell&) {
  UpdateClearCounts();
  Close();
}

void EXStageWindow::Open() {
  titleManager->StartFade();
  ShowPanel(exStageWindow, true);
  ToggleButton();
  CheckJob();
}

int EXStageWindow::CountClearedStages(StageType stageType, int maxStageID) {
  // Counts up to Impossible, where the hub's texts stop at Hard.
  return CountClears(stageType, 0, maxStageID, StageLevel::Impossible);
}

void EXStageWindow::UpdateClearCounts() {
  // The index must advance once per row, as clearTexts holds one text for each row in this order.
  for (size_t i = 0; const Counter& counter : kCounters) {
    int count = CountClearedStages(counter.family, counter.maxStageID);
    if (counter.secondFamily) count += CountClearedStages(*counter.secondFamily, counter.maxStageID);
    clearTexts[i++]->SetText(Format("CLEAR  {0}/{1}", std::min(count, counter.total), counter.total));
  }
}

void EXStageWindow::ToggleButton() {
  ShowEntryOrLock(challengeButton, challengeLock, kNightmareDone);
  ShowEntryOrLock(jobDunButton, jobDunLock, kCampaignDone);
  ShowEntryOrLock(scoreButton, scoreLock, kCampaignDone);
}

// The dot appears once the campaign is done and stays until Prefs holds the key JobDun, whatever
// its value.
void EXStageWindow::CheckJob() { NewPochi.SetActive(kCampaignDone.Cleared() && !Prefs::HasKey("JobDun")); }

void EXStageWindow::ShowPanel(Node& panel, bool shown) {
  panel.SetActive(shown);
  PlaySE(shown ? SEName::DecideA : SEName::DecideB);
}

}  // namespace vm
