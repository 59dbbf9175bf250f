/*
 * Drives the event hub from saved progress. Two constant tables run parallel to the scene's
 * counters and lock icons, and the constructor checks their sizes before anything indexes them.
 * Clears and Prefs flags then decide which covers are shown, and ShowPanel keeps exactly one of
 * the three panels visible.
 */
#include "game/events/EventSelectWindow.h"

#include "game/services/SoundManager.h"
#include "game/state/ClearCount.h"
#include "game/state/Milestone.h"
#include "game/ui/LockNotice.h"
#include "platform/Format.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

using enum StageType;

constexpr std::string_view activeSprite = "panel-selected", inactiveSprite = "panel";

/// The levels that one of `dayTexts` counts.
struct Counter {
  StageType family;
  int firstStage, lastStage;
  StageLevel hardest = StageLevel::Easy;

  // Stages times levels, counting Easy as one level. Star has 6 stages on 2 levels, so 12, and the
  // last SeaSummer entry has 1.
  int Total() const { return (lastStage - firstStage + 1) * (static_cast<int>(hardest) + 1); }
};

// Entry i fills dayTexts[i], so the order must follow the scene's list. SeaSummer appears twice
// because its stage 6 is counted apart.
constexpr Counter kCounters[] = {
    {HebiYear, 0, 3},  {Xmas, 0, 3},     {Halloween, 0, 3},
    {SeaSummer, 0, 5}, {Tower, 0, 6},    {Robot, 0, 3},
    {Forge, 0, 3},     {Beginner, 0, 3}, {Star, 0, 5, StageLevel::Normal},
    {SeaSummer, 6, 6},
};

constexpr Milestone kHubOpens{Normal, 5, StageLevel::Easy}, kBeginnerDone{Beginner, 3, StageLevel::Easy};
constexpr Milestone kMineOpens{Normal, 1, StageLevel::Normal}, kTrenchOpens{SeaSummer, 5, StageLevel::Easy};

/// The clear that lifts each of `lockIcons`.
constexpr Milestone kLocks[] = {kCampaignDone, kCampaignDone, kCampaignDone, kCampaignDone, kCampaignDone,
                                kCampaignDone, kMineOpens,    kCampaignDone, kTrenchOpens};

}  // namespace

EventSelectWindow::EventSelectWindow() : Window({.tween = false, .backPanel = false}) {
  Linked<HomeShell>("titleManager");
  // The loops below and in CheckUnlock step through the tables by position, so a size mismatch
  // must stop here and not read past an end.
  if (dayTexts.size() != std::size(kCounters) || lockIcons.size() != std::size(kLocks))
    Fail("the counters and locks don't match their tables");
  for (size_t i = 0; Button * lock : lockIcons) TellWhatOpens(*lock, kLocks[i++]);
  TellWhatOpens(LockButton, kCampaignDone);
}

void EventSelectWindow::OnInit() {
  // OnOpen doesn't repeat this call, so later changes to lockIcons come through the CheckUnlock
  // operation.
  CheckUnlock();
  UpdateAllTexts();
  CheckOpen();
}

void EventSelectWindow::CheckEvent() {
  // Does nothing until Normal's stage 5 is cleared on Easy.
  if (kHubOpens.Cleared()) OpenWindow();
}

void EventSelectWindow::OnOpen() {
  UpdateAllTexts();
  // Each opening starts on this tab. ShowLimitedTimePanel isn't used because it would also play
  // the button sound.
  ShowPanel(limitedTimePanel);
  UpdateButtonSprites(limitedTimePanelButton, permanentPanelButton);
  CheckOpen();
}

void EventSelectWindow::CheckOpen() {
  // These nodes show while their condition is still unmet, so a clear or a flag makes them vanish.
  LockButton.SetActive(!kCampaignDone.Cleared());
  RobotButton.SetActive(Prefs::GetInt("AutoUnlock") != 1);
  BeginnerButton.SetActive(!kBeginnerDone.Cleared());
  EventPotti->SetActive(BeginnerButton.Active());
  // Needs both flags: hidden before ForgeOpen is 1, shown from then on, and hidden again once
  // ForgeUnlock is 1.
  ForgeButton.SetActive(Prefs::GetInt("ForgeOpen") == 1 && Prefs::GetInt("ForgeUnlock") != 1);
}

void EventSelectWindow::CheckUnlock() {
  for (size_t i = 0; Node * lock : lockIcons) lock->SetActive(!kLocks[i++].Cleared());
}

void EventSelectWindow::UpdateAllTexts() {
  for (int i = 0; i < std::ssize(dayTexts); ++i) UpdateAllText(i);
}

void EventSelectWindow::UpdateAllText(int index) {
  // The method is also a bound operation, so the index may come from outside the loop above.
  if (index < 0 || index >= std::ssize(dayTexts)) return;
  const Counter& counter = kCounters[index];
  // Must count the same stages and levels as Total, or the text could never reach its full score.
  const int count = CountClears(counter.family, counter.firstStage, counter.lastStage, counter.hardest);
  dayTexts[index]->SetText(Format("CLEAR：{0}/{1}", count, counter.Total()));
}

void EventSelectWindow::ShowPermanentPanel() {
  ShowPanel(permanentPanel);
  UpdateButtonSprites(permanentPanelButton, limitedTimePanelButton);
  PlaySE(SEName::DecideA);
}

void EventSelectWindow::ShowLimitedTimePanel() {
  ShowPanel(limitedTimePanel);
  UpdateButtonSprites(limitedTimePanelButton, permanentPanelButton);
  PlaySE(SEName::DecideA);
}

void EventSelectWindow::OpenScoreEventPanel() {
  // The tab sprites stay as they were, since the score events have no tab of their own.
  ShowPanel(scoreEventPanel);
  PlaySE(SEName::DecideA);
}

void EventSelectWindow::ShowPanel(const Node& panel) {
  // Panels are compared by address, so the argument must be one of these three members. Any other
  // node would hide them all.
  for (Node* each : {&permanentPanel, &limitedTimePanel, &scoreEventPanel}) each->SetActive(each == &panel);
}

void EventSelectWindow::UpdateButtonSprites(Image& activeButton, Image& inactiveButton) {
  activeButton.SetSprite(activeSprite);
  inactiveButton.SetSprite(inactiveSprite);
}

}  // namespace vm
