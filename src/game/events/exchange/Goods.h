#pragma once

#include "game/define/Token.h"

namespace vm {

/// What an exchange or a gift hands over.
struct Goods {
  enum class Kind { Card, Gold, Gems, Tickets, StarCrystal, Flag, Counter, StarTier, StarFinalTier };

  Kind kind;
  int number = 1;  // The serial of a card, or else an amount.
  // Only for flags and counters, which have no picture or name elsewhere.
  std::string_view key;
  std::string_view sprite;
  Bilingual name;

  bool IsCard() const { return kind == Kind::Card || kind == Kind::StarTier || kind == Kind::StarFinalTier; }
  std::string Sprite() const;
  std::string Name() const;
  /// Pays it and refreshes the status bar. Star tiers are the star exchange's to grant.
  void Grant() const;
};

}  // namespace vm
