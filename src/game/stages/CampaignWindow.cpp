/*
 * Adds the gold stage with its cooldown and the night button to the stage select window. Opening
 * restarts the countdown from the stored reward time, glides the strip and refreshes the buttons;
 * the handler connected in OnInit refreshes them again when the countdown resets.
 */
#include "game/stages/CampaignWindow.h"

#include <algorithm>

#include "game/state/Data.h"
#include "game/state/Milestone.h"

namespace vm {
namespace {

constexpr Milestone kGoldStageFound{StageType::Normal, 3, StageLevel::Easy};
constexpr float kGlideTime = 0.3f;

}  // namespace

void CampaignWindow::OnInit() {
  StageSelectWindow::OnInit();
  nightButton.interactable = false;
  RestartCountdown();
  CheckGoldDunjon();
  _countdownTimer.OnResetSubject.Connect(*this, [this] {
    CheckGoldDunjon();
    ShowStageDatas();
  });
}

void CampaignWindow::Open(bool isGoldMode) {
  // StageToOpenOn reads this flag and answers 0 for gold, otherwise the next stage. It is cleared
  // right after, so that a later plain OpenWindow does not start on gold.
  openingOnGold = isGoldMode;
  OpenWindow();
  openingOnGold = false;
}

void CampaignWindow::OnOpen() {
  StageSelectWindow::OnOpen();
  RestartCountdown();
  // ScrollToStage goes one back from its argument, hence the + 1: of 10 stages, selection 4 passes
  // 5 and glides to index 4. The last one, 9, is capped at 9 and glides to index 8.
  ScrollToStage(std::min(Selection() + 1, Count() - 1));
  UpdateNightButtonInteractable();
  CheckGoldDunjon();
}

void CampaignWindow::CheckMaiQuest() {
  if (kLessonsDone.Cleared()) OpenWindow();
}

void CampaignWindow::RestartCountdown() {
  _countdownTimer.SetUpdateTimer(
      Data::instance->LastTimeRewardCoinStage().AddSeconds(Data::IntervalSecGoldRewardStage));
}

void CampaignWindow::CheckGoldDunjon() {
  // Before the find, all gold nodes are hidden. After it the button stays visible, with the dot
  // while the stage is open, or disabled beside GoldRimitButton during the cooldown.
  const bool found = kGoldStageFound.Cleared(), playable = found && Data::instance->IsOpenRewardStage();
  GoldDunjonButton.SetActive(found);
  GoldDunjonButton.interactable = playable;
  PochiImage.SetActive(playable);
  GoldRimitButton.SetActive(found && !playable);
}

void CampaignWindow::ScrollToStage(int stageId) {
  scrollRect->GlideTo(StripDistanceOf(std::max(stageId, 1) - 1), kGlideTime, Ease::OutCubic);
}

void CampaignWindow::UpdateNightButtonInteractable() { nightButton.interactable = kCampaignDone.Cleared(); }

}  // namespace vm
