#pragma once

#include "engine/Component.h"
#include "engine/widgets/Text.h"
#include "game/ui/HomeShell.h"

namespace vm {

/// The wallet and the rank at the top of the home screen. Whoever changes the wallet refreshes it.
class StatusBar : public Component, public HomePart {
 public:
  static StatusBar& Instance() { return *Find<StatusBar>("StatusBar"); }

  void Init(HomeShell& owner) override;
  void UpdateGoldText();
  void UpdateExpText();
  void UpdateTicketText();
  void UpdateWallet();
  void UpdateRankText();
  void HideRecoveryStaminaButton() { staminaRecoveryButton.SetActive(false); }
  OPERATIONS(Component, UpdateGoldText, UpdateExpText, UpdateTicketText, UpdateRankText,
             HideRecoveryStaminaButton);

 private:
  Text& goldText = Ref<Text>("goldText");
  Text& expText = Ref<Text>("expText");
  Text& ticketText = Ref<Text>("ticketText");
  Text& staminaText = Ref<Text>("staminaText");
  Text& staminaRecoveryTimeText = Ref<Text>("staminaRecoveryTimeText");
  Node& staminaRecoveryButton = Ref("staminaRecoveryButton");
  Text& rankText = Ref<Text>("rankText");
};

}  // namespace vm
