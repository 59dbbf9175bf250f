#pragma once

#include <array>
#include <string_view>

#include "game/define/StageType.h"

namespace vm {

/// A card that grows through five serials as the total of a family's three best scores rises.
struct TierLadder {
  static constexpr int kStages = 3;

  StageType type;
  int firstCard;
  std::array<int, 4> thresholds;  // Of the second to the fifth card.

  int Score(int stage) const;
  int Total() const;
  /// From 0 to 4.
  int TierOf(int total) const;
  /// Hands over the first card, once.
  void GiveFirstCard() const;
  /// Pays the highest tier that is reached and unpaid, and says whether there was one.
  bool Grant(int total) const;
};

inline constexpr TierLadder kEventLadder{StageType::Event, 105, {800, 1700, 3000, 3900}};
inline constexpr TierLadder kHanabiLadder{StageType::Hanabi, 120, {9500, 10500, 11500, 12500}};

}  // namespace vm
