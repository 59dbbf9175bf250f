#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/define/Token.h"

namespace vm {

/// Gold prices that rise by a fixed step.
struct PriceList {
  int initialCost = 50, increment = 30, count = 100;
};

std::vector<int> GenerateTokenBuyCosts(int initialCost, int increment, int count);

/// Sells an event's token for gold, one at a time, each dearer than the last.
class TokenSale {
 public:
  TokenSale(Token token, std::string_view indexKey, PriceList prices = {});

  /// With `lastPriceReturns`, a list that was used up offers its last price again.
  void LoadTokenBuyCostIndex(bool lastPriceReturns = false);
  void SaveTokenBuyCostIndex() const;
  /// Pays and plays the sound of a sale, or that of a refusal.
  bool Buy();

  /// Empty once the list is used up.
  std::optional<int> Price() const;
  std::string PriceText() const;
  bool CanAfford() const;

  std::vector<int> TokenBuyCosts;
  int tokenBuyCostIndex = 0;

 private:
  Token token;
  std::string_view indexKey;
};

}  // namespace vm
