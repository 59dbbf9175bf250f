#pragma once

#include "game/battle/BoardState.h"
#include "platform/Saturate.h"

namespace vm {

/// What goes into the damage of one card, or of the summons together.
struct Blow {
  Amount damage = 0;
  Amount reduction = 0;
  Amount multiplier = 1;
  bool charged = false;
};

/// How its target stands.
struct Stance {
  Amount defence = 0;
  bool armored = false, broken = false;
};

/// Armour turns any card into 1 damage, even one that would have dealt none.
constexpr int CardDamage(const Blow& blow, const Stance& target) {
  Amount base = blow.charged ? blow.damage * 2 : blow.damage;
  if (target.armored) base = 1;
  if (target.broken) base *= 10;
  return Saturate(std::max<Amount>(0, (base - blow.reduction - target.defence) * blow.multiplier));
}

/// Summons know neither armour nor break.
constexpr int SummonDamage(const Blow& blow, Amount defence) {
  return Saturate(std::max<Amount>(0, blow.damage - blow.reduction - defence) * (blow.charged ? 2 : 1));
}

}  // namespace vm
