#pragma once

#include "game/ui/StageList.h"

namespace vm {

/// Pays the camp's gift for each stage's first clear, when its window next opens.
class BeginnerGifts : public StageMechanic {
 public:
  void OnOpen() override { ShowRewards(); }
  void OnStageShown() override;

  void ShowRewards();
  void CheckAndShowReward(const std::string& key, int index);
  static void ShowTutorialForStage(int index);
  void ShowBanner(int index);
  void HideAllRewards() { ShowOnly(image, -1); }
  void CloseDialog();
  OPERATIONS(Component, ShowRewards, CheckAndShowReward, ShowTutorialForStage, ShowBanner, HideAllRewards,
             CloseDialog);

 private:
  Node& Dialog_Reward = Ref("Dialog_Reward");
  NodeList image = Refs("image");
  Node& giftPreview = Ref("giftPreview");
};

}  // namespace vm
