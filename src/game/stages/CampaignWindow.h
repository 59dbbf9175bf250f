#pragma once

#include "game/stages/StageSelectWindow.h"
#include "game/ui/CountDownTimer.h"

namespace vm {

/// The campaign's select window, which also leads to the gold stage and to the night side.
class CampaignWindow : public StageSelectWindow {
 public:
  CampaignWindow() : StageSelectWindow(StageType::Normal) {}

  void Open(bool isGoldMode);
  void GoldOpen() { Open(true); }
  void CheckMaiQuest();
  void CheckGoldDunjon();
  /// Glides to the stage before that one.
  void ScrollToStage(int stageId);
  void UpdateNightButtonInteractable();
  OPERATIONS(StageSelectWindow, GoldOpen, CheckMaiQuest, CheckGoldDunjon, ScrollToStage,
             UpdateNightButtonInteractable);

 private:
  void OnInit() override;
  void OnOpen() override;
  int StageToOpenOn() const override { return openingOnGold ? 0 : GetNextStage().first; }
  void RestartCountdown();

  Node& nightButton = Ref("nightButton");
  CountDownTimer& _countdownTimer = Ref<CountDownTimer>("_countdownTimer");
  Node& PochiImage = Ref("PochiImage");
  Node& GoldDunjonButton = Ref("GoldDunjonButton");
  Node& GoldRimitButton = Ref("GoldRimitButton");
  bool openingOnGold = false;
};

}  // namespace vm
