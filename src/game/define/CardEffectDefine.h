#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/define/Language.h"

namespace vm {

/// Everything a card can do. The numbers never change.
enum class CardEffect {
  // clang-format off
  Damage, WeaponDmg, Assault, Pursuit, CatchingUp, Burn, DoubleDamage, TripleDamage, Hypergravity,
  SelfInjury, Rush, Heal, SelfPredation, Absorption, BloodPact, HealRush, Weakness, Electrocution, Leakage,
  Defense, Augment, Kiai, NoHeal, Seal, Stun, DeckRegen, Reverse, Poison, Detox, Flame, ForceEqual,
  ForceHigher, ForceLess, BaseOnly, PartsOnly, NoCompo, Reaction, NoWeapon, Bonus_Gold, Bonus_EXP,
  Bonus_Heal, DeckDestroy, HPBoost, Compassion, BreakTime, GlodChange, SpWeaponDmg1, KaminariP,
  ForcedDestruction, Armor, Break, Bom1, Bom2, KaminariAxe, TimeUp, NeverGiveUp, FirstAid, JobOnlyNone,
  JobOnlySword, JobOnlyCook, DetoxHeal, PoisonCooking, FullDefense, Seal_2nd, HpBoost2, S_Rush, Bonus_Token,
  FireWorks, FireTimeup, FireFinish, DetoxDamage, HpHealCook, KiaiCook, Sword_Token, Shaman_Token,
  Beast_Token, Healer_Token, Princess_Token, Ninjya_Token, SeaSummer_Token, JobOnlyBeast, JobOnlyHealer,
  JobOnlyShaman, JobOnlyNinjya, JobOnlyPrincess, DamageBeast, Scratching, Scratching2, KiaiBeast, Nap,
  HealHealer, SealHealer, HiHeal, HpGravity, Regeneration, Halloween_Token, Sammon_Tsukuyomi, Sammon_Harpy,
  Ticket, Mana_S_red, Mana_S_purple, Mana_S_blue, Mana_S_green, Mana_M_red, Mana_M_purple, Mana_M_blue,
  Mana_M_green, Xmas_Token, Xmas_Tonakai, Xmas_Cake, Sammon_Shellta, Sammon_Anubis, Sammon_R0000,
  Sammon_R0001, Sammon_R0002, Sammon_R0003, Sammon_P0000, Sammon_P0001, Sammon_P0002, Sammon_P0003,
  Sammon_B0000, Sammon_B0001, Sammon_B0002, Sammon_B0003, Sammon_G0000, Sammon_G0001, Sammon_G0002,
  Sammon_G0003, HebiYear_Token, Sammon_Jerry, Sammon_SealRobo, Sammon_Sakuya, Sammon_Tsukuyomi2,
  Sammon_Shellta2, Sammon_SealRobo2, Sammon_Sakuya2, Anniversary_Token, Sammon_Anubis2, Sammon_Fary,
  Sammon_Fary2, Sammon_PwDora, TRIGGER_001, TRIGGER_002, TRIGGER_003, MARISA_01, REIMU_01, ALICE_01,
  Sammon_P0004, TRIGGER_004, Sammon_PwDora2, MARISA_02, REIMU_02, ALICE_02, Robot_Token, Beginner_Token,
  Sammon_Roboko, Sammon_Roboko2, Forge_Token, Forge, Iron_Token, Xmas_J_Token, Sammon_XmasJerry,
  Sammon_Odin, LuminaDagger, NextHandBoost, Sammon_Arura, Sammon_ManaR, Sammon_ManaP, Sammon_ManaB,
  Sammon_ManaG, DrawOneCard, DrawCard_3000, DrawCard_3100, DrawCard_3200, DrawCard_3300, Sammon_Himiko,
  Sammon_Ruru, StarToken, StarToken2, Summon_Spika, Summon_Stella, _MAX,
  // clang-format on
};
inline constexpr int kCardEffectCount = static_cast<int>(CardEffect::_MAX);

/// What becomes of an effect when its card is composed into another.
enum class EffectCompoMode { Possible, Impossible, OnlyNew, OnlyOwn, OnlyOwn_New, Overwrite };

/// One row of the effect catalogue. "{0}" in a text stands for the effect's value.
struct EffectInfo {
  CardEffect effect;
  std::string_view id;  // The member's name, as the definition files write it.
  EffectCompoMode compoMode;
  Bilingual name;
  Bilingual explain;
};

const EffectInfo& InfoOf(CardEffect effect);
std::optional<CardEffect> ParseCardEffect(std::string_view id);
Bilingual CompoModeName(EffectCompoMode mode);

/// One effect of a card.
struct CardEffectDefine {
  CardEffect cardEffect = CardEffect::Damage;
  int value = 0;

  /// The effect's line on a card, in the language of the run.
  std::string Name() const;
  std::string Explain() const { return Explain(value); }
  /// The rush effects show a count of the battle in place of their value.
  std::string Explain(int shown) const;
  EffectCompoMode CompoMode() const { return InfoOf(cardEffect).compoMode; }
  bool operator==(const CardEffectDefine&) const = default;
};

}  // namespace vm
