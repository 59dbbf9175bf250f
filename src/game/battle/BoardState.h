#pragma once

#include <array>
#include <cstdint>

#include "game/ui/Card.h"

namespace vm {

/// Damage and healing on their way to a character: wide enough for whatever a turn's cards can stack.
using Amount = int64_t;

template <class T>
using BySide = std::array<T, Card::CharaNum>;

constexpr int Opponent(int side) { return side ^ 1; }

/// What the next slot spends, whatever it holds.
struct OneCardState {
  Amount electrocutionPoint = 0;  // A guard.
  bool isSeal = false;
  int kiaiCharaID = Card::CharaID_None, ChargeCharaID = Card::CharaID_None, stunCharaID = Card::CharaID_None;
};

/// What reaches every later card of the turn.
struct OneTurnState {
  Amount leakagePoint = 0, augmentPoint = 0;
  BySide<Amount> defencePoint{};
  BySide<bool> noHealFlag{};
  BySide<bool> noWeaponFlag{};  // Weapons aimed at this side do nothing.
  bool isTriggerRei = false, isTriggerMarisa = false, isTriggerReimu = false, isTriggerAlice = false;
};

/// What the rush effects multiply.
struct OneWaveState {
  BySide<int> weaponCount{}, healCount{};
};

/// What a summon's cast leaves for the board to do.
struct SummonState {
  bool isSummon = false;            // A summon is standing.
  bool isSummonCondition = false;   // The board pauses for a cut-in.
  bool isDelayedCondition = false;  // A strike follows the pause.
  bool isAnubisDamage = false, isRegnusDamage = false, isReimuDamage = false, isMarisaDamage = false;
  bool isOdinDamage = false, isAruraHeal = false, isHimikoDamage = false;
};

/// Everything that cards leave on the board for later ones.
struct BoardState : OneCardState, OneTurnState, OneWaveState, SummonState {};

}  // namespace vm
