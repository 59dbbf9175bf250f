/*
 * Declares the shop entrance, whose OnOpen refreshes the buttons from saved progress and whose
 * other methods serve as named operations.
 */
#pragma once

#include "game/cards/LevelUpManager.h"
#include "game/ui/Window.h"

namespace vm {

/// The hub that leads to the packs, the selling counter and card evolution.
class ShopEntranceWindow : public Window {
 public:
  ShopEntranceWindow() : Window({.backPanel = false, .fadeOnOpen = true, .fadeOnClose = true}) {}

  void CanLevelupPotti();
  void ChangeButton();
  void ChangeLevelUpButton();
  // Hides only the notice that ChangeLevelUpButton shows; the level-up panel is left alone.
  void CloseDialog() { notLevelupPanel.SetActive(false); }
  OPERATIONS(Window, CanLevelupPotti, ChangeButton, ChangeLevelUpButton, CloseDialog);

 private:
  void OnOpen() override;

  Node& PottiShopin = Ref("PottiShopin");
  Node& notLevelupPanel = Ref("notLevelupPanel");
  Link<LevelUpManager> levelUpManager = Linked<LevelUpManager>("levelUpManager");
  Node& LevelupLock = Ref("LevelupLock");
  Node& LevelupButton = Ref("LevelupButton");
};

}  // namespace vm
