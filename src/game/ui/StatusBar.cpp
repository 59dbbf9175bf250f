/*
 * Copies the wallet and the rank from the game's state into texts. Nothing here watches for
 * changes, so the texts stay as they were until an update method is called. The stamina texts are
 * fixed and set once in Init.
 */
#include "game/ui/StatusBar.h"

#include "game/state/Data.h"
#include "game/state/StageTally.h"
#include "platform/Format.h"

namespace vm {

void StatusBar::Init(HomeShell&) {
  UpdateRankText();
  UpdateWallet();
  staminaText.SetText("<size=48>∞</size>");
  staminaRecoveryTimeText.SetText("--:--");
  HideRecoveryStaminaButton();
}

void StatusBar::UpdateGoldText() { goldText.SetText(Grouped(Data::instance->playerGold)); }
void StatusBar::UpdateExpText() { expText.SetText(Grouped(Data::instance->playerEXP)); }
void StatusBar::UpdateTicketText() { ticketText.SetText(Grouped(Data::instance->playerTicket)); }

// Leaves the rank out, which needs its own call to UpdateRankText.
void StatusBar::UpdateWallet() {
  UpdateGoldText();
  UpdateExpText();
  UpdateTicketText();
}

void StatusBar::UpdateRankText() { rankText.SetText(Format(" {0}", CountRank())); }

}  // namespace vm
