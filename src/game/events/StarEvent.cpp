/*
 * Gates the observatory's EX form and draws the daily star bonus. Both depend on the last Easy
 * star stage: until it is cleared, the EX switch stays hidden and the bonus check returns at once.
 * The bonus takes its count and its waiting panels from Prefs, drops a count left from another day
 * before drawing, and offers the reward panel only after the slider has come to rest.
 */
#include "game/events/StarEvent.h"

#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/state/Milestone.h"
#include "game/ui/Glossed.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

constexpr Milestone kLastStarStage{StageType::Star, 5, StageLevel::Easy};

/// Shows a panel that a battle has left waiting, once.
void ShowIfWaiting(std::string_view flag, Node& panel) {
  if (Prefs::GetInt(flag) != 1) return;
  panel.SetActive(true);
  Prefs::SaveInt(flag, 0);
}

float ShareOfDay(int clears) {
  // The clamp keeps odd counts on the slider: 3 clears give 0.5, -1 gives 0 and 9 gives 1.
  return std::clamp(static_cast<float>(clears) / StarDailyBonus::Reward2Threshold, 0.0f, 1.0f);
}

}  // namespace

void StarEXMode::CheckEXUnlock() {
  const bool unlocked = kLastStarStage.Cleared();
  for (Node* part : {&changeButton, &slider, &exText}) part->SetActive(unlocked);
  normalText.SetActive(!unlocked);
  // Clears the flag along with the nodes, so the window starts in its Easy form each time this
  // runs.
  SetEXModeActive(isEXMode = false);
}

void StarEXMode::SetEXModeActive(bool active) {
  for (Node* part : {&exBG, &normalButton, &NormalchangeButton}) part->SetActive(active);
  easyButton.SetActive(!active);
}

void StarEXMode::OnChangeButtonClicked() {
  Node& blind = changeBlindCanvasGroup;
  blind.SetActive(true);
  blind.alpha = 0;
  // The swap waits until the blind is opaque, so the player doesn't see the nodes change over.
  Animate()
      .Fade(blind, 1, 0.15f)
      .Call([this] { SetEXModeActive(isEXMode = !isEXMode); })
      .Fade(blind, 0, 1.2f)
      .Call([&blind] { blind.SetActive(false); });
  PlaySE(SEName::Pwup);
}

void StarDailyBonus::CheckDailyStarRewardUI(bool animateSlider) {
  if (!kLastStarStage.Cleared()) return;
  ShowIfWaiting("DailyStarClearNewCountFlag", dailyStarRewardPanel);
  // Must run before the update below, which reads the count that this may drop.
  ResetDailyStarCountIfNewDay();
  UpdateDailyStarUI(animateSlider);
}

void StarDailyBonus::ResetDailyStarCountIfNewDay() {
  // The test is for a different local day, not a later one, so a clock set back also drops the
  // count.
  if (Prefs::GetString("LastClaimDate") != Clock::LocalNow().DayStamp()) Data::ForgetStarClears();
}

void StarDailyBonus::UpdateDailyStarUI(bool animateSlider) {
  const int count = std::max(Prefs::GetInt("DailyStarClearCount"), 0);
  // The slider runs from the share before the latest clear: at 4 clears from 0.5 to about 0.67. At
  // 0 clears, or beyond 6, both shares are equal and nothing moves.
  const float start = ShareOfDay(count - 1), target = ShareOfDay(count);
  const bool moves = animateSlider && start < target;
  ShowClearsLeft(count);
  sliderTween.Kill();
  dailyStarSlider1.SetValue(moves ? start : target);
  dailyStarSlider2.SetValue(target);
  if (!moves) return CheckAndShowRewardGetPanel();
  sliderTween =
      Animate()
          .Wait(0.4f)
          .Call([] { PlaySE(SEName::Pwup); })
          .Value(
              start, target, 0.6f, [this](float value) { dailyStarSlider1.SetValue(value); }, Ease::OutCubic)
          .Call([this] { CheckAndShowRewardGetPanel(); });
}

void StarDailyBonus::ShowClearsLeft(int count) {
  // Counts towards the nearer threshold: 1 clear leaves 3, 4 clears leave 2 and 6 leave 0.
  const int left = (count < Reward1Threshold ? Reward1Threshold : Reward2Threshold) - count;
  if (left > 0) {
    ShowGlossed(dailyStarRemainText1, Format("あと{0}回", left), Format("{0} to go", left));
  } else {
    ShowGlossed(dailyStarRemainText1, "また明日…\nもらえるよ", "More\ntomorrow");
  }
  remainNote.SetText(
      left > 0 ? Format(Localized("あと{0}回クリアで星の結晶", "{0} more to the next Star Crystal"), left)
               : Localized("今日の結晶は受け取り済み", "More Star Crystals tomorrow"));
}

void StarDailyBonus::CheckAndShowRewardGetPanel() {
  ShowIfWaiting("DailyStarShowRewardGetPanel", starRewardGetPanel);
}

void StarDailyBonus::ResetDailyBonus() {
  Data::ForgetStarClears();
  Log::Info("[StarStage] デイリークリアカウントをリセットしました。");
}

}  // namespace vm
