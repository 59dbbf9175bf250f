/*
 * Holds the weapon table and the rules for raising a weapon, with level and meter kept in Data.
 * Enhance rolls points and fills the meter but leaves the level alone; LevelUp raises the level,
 * empties the meter and swaps the card in the decks.
 */
#include "game/events/blacksmith/Weapon.h"

#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Saturate.h"

namespace vm {
namespace {

// Callers index this table by stage, so each entry's place must equal its stageIndex.
const WeaponConfig weaponConfigs[] = {
    {0, "LuminaDagger", {450, 451, 452, 453, 454, 455, 456, 457, 458, 459, 461, 462, 463, 464, 465}},
    {1, "PoisonSword", {354, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 513, 514, 515}},
    {2, "StunPunch", {355, 522, 523, 524, 525, 526, 527, 528, 529, 530, 531, 532, 533, 534, 535}},
};

// Indexed by level, with entry 0 out of reach because of the clamp in RequiredPoints: level 1
// needs 14 points, and levels 14 and 15 both need 250.
constexpr int requiredPoints[] = {30, 14, 16, 18, 21, 24, 29, 34, 40, 47, 70, 90, 120, 160, 250};
constexpr int successPoint = 10, greatPoint = 30, superPoint = 80;
constexpr float kSuperBelow = 0.05f, kGreatBelow = 0.3f;

}  // namespace

EnhancementResult RollEnhancement(float draw) {
  // The narrower band has to be tested first: 0.03 is a SuperSuccess, 0.2 a GreatSuccess, and 0.3
  // itself only a Success.
  if (draw < kSuperBelow) return {EnhanceOutcome::SuperSuccess, superPoint};
  if (draw < kGreatBelow) return {EnhanceOutcome::GreatSuccess, greatPoint};
  return {EnhanceOutcome::Success, successPoint};
}

int RequiredPoints(int level) {
  return requiredPoints[std::clamp<int>(level, 1, std::size(requiredPoints) - 1)];
}

int WeaponConfig::Level() const { return Data::instance->GetWeaponLevel(weaponId); }
int WeaponConfig::Meter() const { return Data::instance->GetWeaponMeter(weaponId); }
// Level 1 takes entry 0 and level 15 entry 14; higher levels keep the last card. The level must be
// at least 1.
int WeaponConfig::CardSerial() const { return evolutionCardIds[std::min(Level(), kTopLevel) - 1]; }
StageLevel WeaponConfig::BossLevel() const { return static_cast<StageLevel>(Level() - 1); }
StageLevel WeaponConfig::ForgeLevel() const { return ForgeLevelOf(std::min(Level(), kTopLevel)); }

EnhancementResult WeaponConfig::Enhance() const {
  EnhancementResult result = RollEnhancement(Random::Range(0.0f, 1.0f));
  result.NewLevel = Level();
  // Surplus points are lost: at level 1 with a meter of 10, a roll of 30 stops at 14, while
  // AddedPoint still says 30.
  result.CurrentPoint = std::min(RequiredPoints(Level()), SaturatingAdd(Meter(), result.AddedPoint));
  Data::instance->SetWeaponLevel(weaponId, result.NewLevel);
  Data::instance->SetWeaponMeter(weaponId, result.CurrentPoint);
  return result;
}

void WeaponConfig::LevelUp() const {
  // Has to be read before the level changes, as CardSerial follows the level.
  const int before = CardSerial();
  Data::instance->SetWeaponLevel(weaponId, Level() + 1);
  Data::instance->SetWeaponMeter(weaponId, 0);
  Data::instance->ChangeEvolveCount(1);
  PlayerDeckData::ReplaceCard(before, CardSerial());
  Log::Info(Format("[BlackSmith] Weapon Level Up: Replaced Card {0} -> {1}", before, CardSerial()));
}

std::span<const WeaponConfig> Weapons() { return weaponConfigs; }

const WeaponConfig* FindWeapon(std::string_view weaponId) {
  const auto* found = std::ranges::find(weaponConfigs, weaponId, &WeaponConfig::weaponId);
  return found == std::end(weaponConfigs) ? nullptr : found;
}

StageLevel ForgeLevelOf(int level) {
  // Level 1 maps to Forge1 and level 3 to two places after it, which relies on consecutive enum
  // values.
  return static_cast<StageLevel>(static_cast<int>(StageLevel::Forge1) + level - 1);
}

bool IsForgeLevel(StageLevel level) { return level >= StageLevel::Forge1 && level <= StageLevel::Forge20; }

}  // namespace vm
