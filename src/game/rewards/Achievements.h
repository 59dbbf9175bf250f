#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/ui/Gift.h"

namespace vm {

/// A long-term goal of the missions window.
struct Achievement {
  std::string_view row;  // The stem of its controls' names: "cardSale" has a `cardSaleButton`.
  std::string_view receivedKey;
  int (*progress)();
  int goal = 1;                        // Above 1, the row shows a gauge.
  Gift gift{RewardType::GachaTicket};  // Nothing: the reward is a deck icon.
  std::string_view deckIconKey;        // Where the received key isn't itself what unlocks the icon.
  std::string_view message;            // Shown with tickets, logged with a deck icon.

  bool Received() const;
  /// "OnClickReceiveCardSaleReward"
  std::string OperationName() const;
};

std::span<const Achievement> Achievements();

}  // namespace vm
