#pragma once

#include <vector>

#include "game/define/CardPackSO.h"

namespace vm {

bool IsTicketPack(const CardPackSO& pack);
bool HasFreeDraw(const CardPackSO& pack);
void SpendFreeDraw(const CardPackSO& pack);
/// The balance of the kind of ticket that pays for this pack.
int TicketsFor(const CardPackSO& pack);
/// What the pack gives at the level the player has reached, a card once for each unit of its weight.
CardList CurrentPool(const CardPackSO& pack);

/// The cards of one opened pack.
class PackDraw {
 public:
  /// Picks `count` cards of a pool that isn't empty, into the storage and the history.
  PackDraw(CardList pool, int count);

  bool Holds(Rarity rarity) const;
  std::vector<int> NewSSRs() const;
  /// Trades cards drawn before for their material, in the storage too. True when any was traded.
  bool SwapDuplicates();

  CardList cards;

 private:
  CardList pool;
  std::vector<bool> drawnBefore;
};

}  // namespace vm
