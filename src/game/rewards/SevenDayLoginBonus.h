#pragma once

#include "engine/Component.h"
#include "game/ui/HomeShell.h"

namespace vm {

/// The seven-day calendar: each day a gift waits on the home screen until it is tapped.
class SevenDayLoginBonus : public Component, public HomePart {
 public:
  /// Waits for the lessons to be over.
  void Init(HomeShell& owner) override;
  void Init();
  void OnAnimTapped();
  void OnClaimButtonClicked();
  void OnCloseCompleteDialog();
  static void DebugReset();
  OPERATIONS(Component, OnAnimTapped, OnClaimButtonClicked, OnCloseCompleteDialog, DebugReset);

 private:
  void RemoveAnim();

  Prefab dayAnimPrefab{"calendar-gift"};
  Far<> animParent = FarRef("animParent");
  Node& rewardDialog = Ref("rewardDialog");
  NodeList rewardContents = Refs("rewardContents");
  NodeList dayViews = Refs("dayViews");
  Node& completeDialog = Ref("completeDialog");
  Handle<Node> currentAnimInstance;
};

}  // namespace vm
