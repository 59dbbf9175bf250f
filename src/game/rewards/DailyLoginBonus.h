#pragma once

#include "engine/Component.h"
#include "game/events/StarEvent.h"
#include "game/rewards/FiveDailyMissionWindow.h"

namespace vm {

/// Notices a new day at each start of the home scene, and holds the seven-step login bonus.
class DailyLoginBonus : public Component, public HomePart {
 public:
  void Init(HomeShell& owner) override;
  void CheckAndResetRewardClaim();
  void Open();
  void OnClaimButtonClicked();
  void CloseSecondDayPreview() { secondDayPreviewPanel.SetActive(false); }
  void Close() { rewardPanel.SetActive(false); }
  OPERATIONS(Component, CheckAndResetRewardClaim, Open, OnClaimButtonClicked, CloseSecondDayPreview, Close);

 private:
  void CheckNewDay();
  /// Earns the skin of a completed series.
  void CheckDailyLoginBonus();
  void GiveDailyBonus(int day);
  void UpdatePanel();

  NodeList rewardFrames = Refs("rewardFrames");
  NodeList rewardClaimedImages = Refs("rewardClaimedImages");
  NodeList dayViews = Refs("dayViews");
  Node& rewardPanel = Ref("rewardPanel");
  Node& secondDayPreviewPanel = Ref("secondDayPreviewPanel");
  Far<> homeEntry = FarRef("homeEntry");
  Link<FiveDailyMissionWindow> fiveDailyMissionWindow =
      Linked<FiveDailyMissionWindow>("fiveDailyMissionWindow");
  Link<StarDailyBonus> starStageSelectWindow = Linked<StarDailyBonus>("starStageSelectWindow");
};

}  // namespace vm
