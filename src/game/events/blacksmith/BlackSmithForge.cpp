/*
 * Starts, shows, shortens and claims the selected stage's forge. Starting spends a token, stores
 * the forge and sets a notification; from then on the panel works out its state from the stored
 * time. A token or the day's ad skip cuts the wait to three seconds, and a claim hands over to
 * OnStageCleared before the forge is removed.
 */
#include "game/events/blacksmith/BlackSmith.h"
#include "game/services/NotificationManager.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace vm {
namespace {

constexpr int kClaimShowsAtSeconds = 10;

/// Minutes and seconds. The hour is dropped, but for the one that a forge starts with.
std::string Countdown(double secondsLeft) {
  const auto seconds = static_cast<int64_t>(secondsLeft);
  // 3600 seconds read 60:00 instead of 00:00, 3599.9 are cut to 59:59, and 75 read 01:15.
  return Format("{0:D2}:{1:D2}", seconds == TimedForge::kSeconds ? 60 : seconds / 60 % 60, seconds % 60);
}

}  // namespace

void BlackSmith::OnForgeStageClicked(int stageIndex) {
  ChangeSelectedStage(stageIndex);
  Forge().Exists() ? OpenCooltimePanel() : OpenForgePanel();
}

void BlackSmith::OpenForgePanel() {
  forgePanel.SetActive(true);
  const int level = Weapons()[List().Selection()].Level();
  const StageLevelData* data =
      Data::Stages(StageType::BlackSmith).at(List().Selection()).GetStageLevel(ForgeLevelOf(level));
  // Falls back to the bare level when the stage has no data for it.
  forgeLevelText.SetText(data ? data->StageDescription() : Format("Lv.{0}", level));
}

bool BlackSmith::SpendIron(int amount) {
  if (Data::instance->playerIronToken < amount) {
    OpenNotEnoughTokenPanel();
    return false;
  }
  Data::instance->ChangePlayerIronToken(-amount);
  UpdateIronTokenText();
  return true;
}

void BlackSmith::CloseNotEnoughTokenPanel() {
  notEnoughTokenPanel.SetActive(false);
  List().ShowStageDatas();
}

void BlackSmith::OnClickForgeStart() {
  // The forge is tested first, so a second press can't spend another token or restart the hour.
  if (Forge().Exists() || !SpendIron(ironTokenCost)) return;
  Forge().SetSecondsLeft(TimedForge::kSeconds);
  NotificationManager::SetBlackSmithCoolTimeNotification(TimedForge::kSeconds);
  CloseForgePanel();
  OpenCooltimePanel();
  UpdatePottiVisibility();
}

void BlackSmith::OpenCooltimePanel() {
  cooltimePanel.SetActive(true);
  UpdateCooltimeTimer();
}

void BlackSmith::UpdateCooltimeTimer() {
  const std::optional<double> left = Forge().SecondsLeft();
  // No value means no forge and reads "Ready!", a positive one counts down, and zero or less reads
  // "Complete!".
  const bool burning = left.value_or(0) > 0, skipUsed = Data::instance->DailyBlacksmithAdSkipUsed;
  cooltimeTimerText.SetText(burning ? Countdown(*left) : left ? "Complete!" : "Ready!");
  // At 11 seconds left the add-iron button shows; at 10 the claim button takes its place, but it
  // can't be pressed until the time is up.
  addIronButton.SetActive(left.value_or(0) > kClaimShowsAtSeconds);
  cooltimeClaimButton.SetActive(!addIronButton.Active());
  cooltimeClaimButton.interactable = left && !burning;
  adSkipButton.SetActive(Forge().CanBeShortened());
  adSkipButton.interactable = !skipUsed;
  adSkipLock.SetActive(adSkipButton.Active() && skipUsed);
  blackSmithAnimator.SetState(burning ? 1 : 0);
}

void BlackSmith::OnClickCooltimeClaim() {
  // Without a forge the default of 1 counts as still burning, so there is nothing to claim.
  if (Forge().SecondsLeft().value_or(1) > 0) return;
  OnStageCleared();
  Forge().Remove();
  CloseCooltimePanel();
  UpdatePottiVisibility();
}

void BlackSmith::ShortenForge() {
  Forge().SetSecondsLeft(TimedForge::kSecondsAfterSkip);
  UpdateCooltimeTimer();
  blackSmithAnimator.Special();
}

void BlackSmith::AddIron() {
  // The order matters: a forge with 3 seconds or less to go must not cost a token.
  if (Forge().CanBeShortened() && SpendIron(1)) ShortenForge();
}

void BlackSmith::OnClickAdSkip() {
  Data& data = *Data::instance;
  if (data.DailyBlacksmithAdSkipUsed) return Log::Warning("AD skip already used today");
  // The ad is logged even if the forge can no longer be shortened; the day's skip is then kept.
  data.LogForgeAd();
  if (!Forge().CanBeShortened()) return;
  data.DailyBlacksmithAdSkipUsed = true;
  data.SaveBlacksmithAdSkipStatus();
  ShortenForge();
  PlaySE(SEName::CardLevelUp);
}

}  // namespace vm
