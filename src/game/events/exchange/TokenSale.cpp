/*
 * Sells one token at a time along a precomputed list of gold prices. The index into that list is
 * the whole progress of a sale: Price, PriceText and CanAfford read it, Buy moves it on and stores
 * it under the sale's key, and an index past the end means sold out.
 */
#include "game/events/exchange/TokenSale.h"

#include <algorithm>

#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/ui/StatusBar.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Saturate.h"

namespace vm {

std::vector<int> GenerateTokenBuyCosts(int initialCost, int increment, int count) {
  std::vector<int> costs;
  // The 64-bit counter keeps the sum from overflowing before Saturate brings it back to int. A
  // count of zero or less gives an empty list.
  for (int64_t i = 0; i < count; ++i) costs.push_back(Saturate(initialCost + increment * i));
  return costs;
}

TokenSale::TokenSale(Token token, std::string_view indexKey, PriceList prices)
    : TokenBuyCosts(GenerateTokenBuyCosts(prices.initialCost, prices.increment, prices.count)),
      token(token),
      indexKey(indexKey) {}

void TokenSale::LoadTokenBuyCostIndex(bool lastPriceReturns) {
  // A negative stored index is raised to 0, which Price relies on.
  tokenBuyCostIndex = std::max(Prefs::GetInt(indexKey, tokenBuyCostIndex), 0);
  if (lastPriceReturns && !Price()) tokenBuyCostIndex = static_cast<int>(TokenBuyCosts.size()) - 1;
}

void TokenSale::SaveTokenBuyCostIndex() const { Prefs::SaveInt(indexKey, tokenBuyCostIndex); }

bool TokenSale::Buy() {
  if (!CanAfford()) {
    Log::Info("ゴールドが足りません。");
    PlaySE(SEName::DecideB);
    return false;
  }
  // The price must be taken before the index moves, or the player would be charged for the next
  // token.
  Data::instance->ChangePlayerGold(-*Price());
  StatusBar::Instance().UpdateGoldText();
  Data::instance->ChangeToken(token, 1);
  ++tokenBuyCostIndex;
  SaveTokenBuyCostIndex();
  PlaySE(SEName::Gold);
  return true;
}

std::optional<int> TokenSale::Price() const {
  if (tokenBuyCostIndex >= std::ssize(TokenBuyCosts)) return std::nullopt;
  return TokenBuyCosts[tokenBuyCostIndex];
}

std::string TokenSale::PriceText() const { return Price() ? std::to_string(*Price()) : "Sould Out"; }

bool TokenSale::CanAfford() const { return Price() && Data::instance->playerGold >= *Price(); }

}  // namespace vm
