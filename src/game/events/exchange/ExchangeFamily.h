#pragma once

#include <span>
#include <vector>

#include "game/define/StageType.h"
#include "game/events/exchange/Goods.h"
#include "game/events/exchange/TokenSale.h"

namespace vm {

struct ExchangeItem {
  int requiredTokens;
  int initialStock;
  Goods goods;
};

/// Items that are paid in one token.
struct ExchangeList {
  Token token;
  std::string_view buttonsField;
  std::string_view stockKeyPrefix;
  std::vector<ExchangeItem> items;
};

/// How an exchange sells its token for gold. Without a key it sells none.
struct GoldOffer {
  std::string_view indexKey;
  bool lastPriceReturns = true;
  PriceList prices;
  std::string_view buttonField = "TokenBuyButton";
};

/// The card flags that lift an exchange's lock images, in the order of the images.
struct ExchangeLocks {
  StageType family;
  std::vector<int> flags;
  bool writtenAtOpening = false;
  int firstImage = 1;
};

/// One row of the table of token exchanges.
struct ExchangeFamily {
  StageType type;
  std::string_view stem;  // "Sea" of `SeaCardWindow`, `SeaCardButton` and `CheckSeaPrice`.
  std::vector<ExchangeList> lists;
  GoldOffer gold;
  ExchangeLocks locks;
  std::string_view tale;  // The story opener that follows each exchange.

  std::string WindowName() const;
  std::string ButtonName() const { return std::string(stem) + "CardButton"; }
};

std::span<const ExchangeFamily> ExchangeFamilies();
/// Throws std::out_of_range for a family without an exchange.
const ExchangeFamily& ExchangeOf(StageType type);

}  // namespace vm
