/*
 * Turns three best scores into a total, the total into a tier, and an unpaid tier into a card.
 * Paid marks in the preferences keep a grant from being repeated.
 */
#include "game/events/score/TierLadder.h"

#include <algorithm>

#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Prefs.h"
#include "platform/Saturate.h"

namespace vm {
namespace {

std::string PaidKey(StageType type, int tier) {
  constexpr const char* kOrdinals[] = {"First", "2nd", "3rd", "4th", "5th"};
  return Format("{0}{1}Card", NameOf(type), kOrdinals[tier]);
}

}  // namespace

int TierLadder::Score(int stage) const {
  return Data::instance->StageHighScore(Data::StageKey(stage, StageLevel::Easy, type));
}

// Adds in 64 bits, so three large scores cannot overflow before Saturate.
int TierLadder::Total() const { return Saturate(int64_t{Score(0)} + Score(1) + Score(2)); }

int TierLadder::TierOf(int total) const {
  // Counts the thresholds at or below the total. They must be sorted; for the event ladder 1,699
  // gives 1 and 1,700 gives 2.
  return static_cast<int>(std::ranges::upper_bound(thresholds, total) - thresholds.begin());
}

void TierLadder::GiveFirstCard() const {
  if (Prefs::HasKey(PaidKey(type, 0))) return;
  PlayerDeckData::ChangeStorageCardNum(firstCard, 1);
  Prefs::SetInt(PaidKey(type, 0), 1);
}

bool TierLadder::Grant(int total) const {
  // Walks down past paid tiers. Tier 0 belongs to GiveFirstCard.
  int tier = TierOf(total);
  while (tier > 0 && Prefs::HasKey(PaidKey(type, tier))) --tier;
  if (tier == 0) return false;
  PlayerDeckData::GrowInto(firstCard + tier, firstCard);
  // Marks the skipped tiers too: a first total of 3,000 grants serial 108 alone and marks tiers 1
  // to 3.
  for (int reached = 1; reached <= TierOf(total); ++reached) Prefs::SaveInt(PaidKey(type, reached), 1);
  return true;
}

}  // namespace vm
