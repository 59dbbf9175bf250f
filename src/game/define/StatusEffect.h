#pragma once

#include <string_view>

#include "game/define/Language.h"

namespace vm {

/// The counters that each side of a battle has.
enum class StatusEffectType {
  // clang-format off
  Poison, Flame, Armor, Break, Hanabi, Regeneration, Mana_R, Mana_P, Mana_B, Mana_G, Summon_Tsukuyomi,
  Summon_ShellTa, Summon_Anubis, Summon_Jery, Summon_SealRobo, Summon_Sakuya, Summon_Tsukuyomi2,
  Summon_ShellTa2, Summon_Anubis2, Summon_SealRobo2, Summon_Sakuya2, Summon_Fairy, Summon_Fairy2,
  Summon_Regnus, Summon_Regnus2, Summon_Reimu, Summon_Reimu2, Summon_Marisa, Summon_Marisa2, Summon_Alice,
  Summon_Roboko, Summon_Roboko2, Summon_XmasJery, Summon_Odin, Summon_Arura, Summon_Himiko, NextHandBoost,
  Summon_Ruru, Summon_Stella, Summon_Stella2, _MAX,
  // clang-format on
};
inline constexpr int kStatusEffectCount = static_cast<int>(StatusEffectType::_MAX);

/// How a status is shown. "{0}" in a text stands for the counter.
struct StatusEffectInfo {
  StatusEffectType type;
  std::string_view sprite;
  Bilingual name;
  Bilingual explain;
};

const StatusEffectInfo& InfoOf(StatusEffectType type);

constexpr bool IsMana(StatusEffectType type) {
  return type >= StatusEffectType::Mana_R && type <= StatusEffectType::Mana_G;
}

constexpr bool IsSummon(StatusEffectType type) {
  return type > StatusEffectType::Mana_G && type != StatusEffectType::NextHandBoost;
}

}  // namespace vm
