#pragma once

#include <array>
#include <optional>
#include <span>

#include "game/define/CardDataSO.h"
#include "game/define/JobDataDefine.h"

namespace vm {

/// What a practised player reads off a card. Summons, mana and other rare effects count as plain damage.
struct Face {
  static Face Read(std::span<const CardEffectDefine> effects, int force, int side, JobType job);
  /// Empty when the two break.
  std::optional<Face> ComposedWith(const Face& part) const;
  bool Accepts(const Face& part) const;
  /// A rough measure of what one copy is good for.
  double Worth() const;

  int side = 0, force = 0;
  int damage = 0, weapon = 0, firstSlot = 0, lastSlot = 0, heal = 0, guard = 0, defence = 0;
  int augment = 0, poison = 0, selfDamage = 0, fireworks = 0;
  bool kiai = false, seal = false, stun = false, doubles = false, triples = false, reversed = false;
  bool blocksWeapons = false, baseOnly = false, partsOnly = false, sealed = false, breaks = false;
};

using Board = std::array<std::optional<Face>, 4>;

/// The two fighters as a turn begins. The player is 0.
struct Standing {
  std::array<int, 2> health{}, maxHealth{};
  int enemyArmor = 0;
  bool enemyBroken = false;
  bool forTheBiggestHit = false;
};

/// Plays the board through in the head, and says how good the outcome is for the player.
double Appraise(const Board& board, const Standing& standing);

}  // namespace vm
