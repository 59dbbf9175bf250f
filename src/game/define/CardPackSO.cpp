/*
 * Finds a pack's cards by level number, not by position.
 */
#include "game/define/CardPackSO.h"

#include <algorithm>

namespace vm {

const CardList& CardPackSO::GetIncludedCards(int level) const {
  // Static, so that the returned reference stays valid.
  static const CardList kNone;
  const auto found = std::ranges::find(packLevels, level, &PackLevelData::level);
  return found == packLevels.end() ? kNone : found->includedCards;
}

}  // namespace vm
