/*
 * Sets up the shop's entrance each time it opens, and lets the way into card evolution depend on
 * one stage milestone.
 */
#include "game/cards/ShopEntranceWindow.h"

#include "game/state/Data.h"
#include "game/state/Milestone.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

constexpr Milestone kOpensEvolution{StageType::Second, 3, StageLevel::Normal};

}  // namespace

void ShopEntranceWindow::OnOpen() {
  CanLevelupPotti();
  ChangeButton();
  Data::instance->SendOpenShop();
}

void ShopEntranceWindow::CanLevelupPotti() { PottiShopin.SetActive(Prefs::GetInt("canLevelUp") == 2); }

void ShopEntranceWindow::ChangeButton() {
  LevelupButton.SetActive(kCampaignDone.Cleared());
  LevelupLock.SetActive(!kOpensEvolution.Cleared());
}

// Before the milestone is cleared, this shows the notice panel, which CloseDialog hides, instead
// of the level-up panel.
void ShopEntranceWindow::ChangeLevelUpButton() {
  const bool open = kOpensEvolution.Cleared();
  notLevelupPanel.SetActive(!open);
  if (open) levelUpManager->OpenPanel();
}

}  // namespace vm
