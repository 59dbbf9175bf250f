/*
 * Ties the observatory's two star features to the window's life. The EX switch checks its unlock
 * at start-up and at each opening, then toggles on its button. The daily bonus refreshes with an
 * animated slider at each opening; its count lives in Prefs, so the class keeps no state of its
 * own but the running tween.
 */
#pragma once

#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "game/ui/StageList.h"

namespace vm {

/// Switches the observatory between its Easy stages and their EX form, once the last of them is cleared.
class StarEXMode : public StageMechanic {
 public:
  void OnInit(HomeShell&) override { CheckEXUnlock(); }
  void OnOpen() override { CheckEXUnlock(); }

  void CheckEXUnlock();
  // Only switches the nodes; isEXMode is set by the callers in this class, so an outside call
  // leaves the flag as it was.
  void SetEXModeActive(bool active);
  void OnChangeButtonClicked();
  OPERATIONS(Component, CheckEXUnlock, SetEXModeActive, OnChangeButtonClicked);

 private:
  Node& changeButton = Ref("changeButton");
  Node& NormalchangeButton = Ref("NormalchangeButton");
  Node& slider = Ref("slider");
  Node& exText = Ref("exText");
  Node& normalText = Ref("normalText");
  Node& exBG = Ref("exBG");
  Node& normalButton = Ref("normalButton");
  Node& easyButton = Ref("easyButton");
  Node& changeBlindCanvasGroup = Ref("changeBlindCanvasGroup");
  bool isEXMode = false;
};

/// Shows the day's count of star clears and what it has paid. `Data` does the counting and the paying.
class StarDailyBonus : public StageMechanic {
 public:
  // The first is the goal until 4 clears are reached, then the second; the second is also the full
  // length of both sliders.
  static constexpr int Reward1Threshold = 4, Reward2Threshold = 6;

  void OnOpen() override { CheckDailyStarRewardUI(true); }

  void CheckDailyStarRewardUI(bool animateSlider);
  static void ResetDailyStarCountIfNewDay();
  void UpdateDailyStarUI(bool animateSlider);
  void CheckAndShowRewardGetPanel();
  void CloseDailyStarRewardPanel() { dailyStarRewardPanel.SetActive(false); }
  void CloseStarRewardGetPanel() { starRewardGetPanel.SetActive(false); }
  static void ResetDailyBonus();
  OPERATIONS(Component, CheckDailyStarRewardUI, ResetDailyStarCountIfNewDay, UpdateDailyStarUI,
             CheckAndShowRewardGetPanel, CloseDailyStarRewardPanel, CloseStarRewardGetPanel, ResetDailyBonus);

 private:
  void ShowClearsLeft(int count);

  Node& dailyStarRewardPanel = Ref("dailyStarRewardPanel");
  Node& starRewardGetPanel = Ref("starRewardGetPanel");
  // This slider travels to the new share, while dailyStarSlider2 jumps there at once and marks the
  // goal.
  Slider& dailyStarSlider1 = Ref<Slider>("dailyStarSlider1");
  Slider& dailyStarSlider2 = Ref<Slider>("dailyStarSlider2");
  Text& dailyStarRemainText1 = Ref<Text>("dailyStarRemainText1");
  Text& remainNote = Ref<Text>("remainNote");
  // Kept so that a new update can stop the run before it.
  Tween sliderTween;
};

}  // namespace vm
