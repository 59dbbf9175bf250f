#pragma once

#include <string>
#include <vector>

#include "game/define/CardDataSO.h"

namespace vm {

/// What a pack is paid with: gold, nothing, gacha tickets, SP tickets, gacha tickets.
enum class CardPackType { Normal, AD, Ticket, Ticket2, Ticket3 };

inline constexpr int kPackLevelCount = 10;

/// What a pack can give at one of its levels.
struct PackLevelData {
  int level = 1;
  CardList includedCards;
};

/// One card pack of the shop.
struct CardPackSO {
  std::string name_JP, name_EN;
  std::string explain_JP, explain_EN;
  std::string packIcon;
  int price = 0;
  int cardNum = 1;
  int Ticketprice = 0;
  int SPTicketPrice = 0;
  std::string uniqueId;
  bool isFirstDrawFree = false;
  std::vector<PackLevelData> packLevels;
  CardPackType type = CardPackType::Normal;

  std::string Name() const { return Localized(name_JP, name_EN); }
  std::string Explain() const { return Localized(explain_JP, explain_EN); }
  /// Empty for a level that the pack lacks. Every loaded pack has the levels 1 to 10.
  const CardList& GetIncludedCards(int level) const;
};

}  // namespace vm
