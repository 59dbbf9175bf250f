#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/define/StageType.h"

namespace vm {

enum class EnhanceOutcome { Fail, Success, GreatSuccess, SuperSuccess };

struct EnhancementResult {
  EnhanceOutcome Outcome = EnhanceOutcome::Fail;
  int AddedPoint = 0;  // As rolled, also when the meter could not take it all.
  int NewLevel = 0;
  int CurrentPoint = 0;
};

/// The outcome and points of a draw between 0 and 1.
EnhancementResult RollEnhancement(float draw);

/// The points that fill the meter of a weapon at this level.
int RequiredPoints(int level);

/// A weapon that the smith can raise, with the stage it is forged and tried on.
struct WeaponConfig {
  static constexpr int kTopLevel = 15;

  int stageIndex;
  std::string weaponId;
  std::array<int, kTopLevel> evolutionCardIds;  // By level.

  int Level() const;
  int Meter() const;
  int CardSerial() const;
  bool IsBossReady() const { return Meter() >= RequiredPoints(Level()); }
  StageLevel BossLevel() const;
  StageLevel ForgeLevel() const;
  EnhancementResult Enhance() const;
  /// Raises the level by one and swaps a copy of the card for the next.
  void LevelUp() const;
};

std::span<const WeaponConfig> Weapons();
/// Null for an id that no weapon has.
const WeaponConfig* FindWeapon(std::string_view weaponId);
StageLevel ForgeLevelOf(int level);
bool IsForgeLevel(StageLevel level);

}  // namespace vm
