/*
 * Works out the filter tags that a card gets from its effects. The rules are written per tag,
 * since that is easier to maintain, and turned around once at startup into a table per effect, so
 * that a lookup is a single array access. TagsOfEffects joins the table's entries for a card with
 * tags for the number of effects and for synthesis. ParseCardTag uses the same rules to turn a
 * name from a definition file into a tag.
 */
#include "game/define/CardTags.h"

#include <algorithm>
#include <array>

namespace vm {
namespace {

using enum CardEffect;
using Tag = CardTagFilter;

// Ties one tag to the effects that give it, and to a name if definition files may set it directly.
struct TagRule {
  Tag tag;
  std::string_view name;  // Empty: only effects give the tag.
  // May be empty, as for Event, which no effect gives and which therefore has to come by name.
  std::vector<CardEffect> effects;
};

// An effect may stand under several tags and then gives them all: NeverGiveUp brings Damage, Heal,
// Guard and Adventurer. A new effect has to be added here by hand under each tag that it should
// give, or filtering by that tag won't find its cards.
const TagRule kRules[] = {
    {Tag::Damage, "", {Damage,        WeaponDmg,      Assault,          Pursuit,
                       CatchingUp,    Burn,           Hypergravity,     Rush,
                       BloodPact,     SpWeaponDmg1,   KaminariP,        Bom1,
                       Bom2,          KaminariAxe,    NeverGiveUp,      PoisonCooking,
                       S_Rush,        DetoxDamage,    Scratching,       Scratching2,
                       HpGravity,     Forge,          LuminaDagger,     Sammon_R0000,
                       Sammon_R0001,  Sammon_G0000,   Sammon_Tsukuyomi, Sammon_Tsukuyomi2,
                       Sammon_Anubis, Sammon_Anubis2, Sammon_PwDora,    Sammon_PwDora2,
                       Sammon_Roboko, Sammon_Roboko2, Sammon_Odin,      Sammon_Arura,
                       Sammon_Himiko, MARISA_01,      MARISA_02,        REIMU_01,
                       REIMU_02,      ALICE_01,       ALICE_02}},
    {Tag::Heal,
     "",
     {Heal,
      SelfPredation,
      Absorption,
      HealRush,
      Detox,
      HPBoost,
      Compassion,
      NeverGiveUp,
      FirstAid,
      DetoxHeal,
      HpBoost2,
      HpHealCook,
      Nap,
      HealHealer,
      HiHeal,
      Xmas_Cake,
      Sammon_P0001,
      Sammon_P0002,
      Sammon_B0002,
      Sammon_G0001,
      Sammon_G0002,
      Sammon_Tsukuyomi,
      Sammon_Tsukuyomi2,
      Sammon_Sakuya,
      Sammon_Sakuya2,
      Sammon_Fary,
      Sammon_Fary2,
      Sammon_Arura,
      Sammon_Ruru,
      Summon_Stella}},
    {Tag::Guard, "", {Electrocution,   Leakage,          Defense,       Seal,           NoWeapon,
                      Armor,           NeverGiveUp,      FirstAid,      FullDefense,    Seal_2nd,
                      SealHealer,      Sammon_B0000,     Sammon_B0001,  Sammon_Shellta, Sammon_Shellta2,
                      Sammon_SealRobo, Sammon_SealRobo2, Sammon_Roboko, Sammon_Roboko2, Summon_Stella,
                      ALICE_01,        ALICE_02}},
    {Tag::Special, "", {Weakness,      NoHeal,        Stun,          DeckRegen,         Reverse,
                        Poison,        Flame,         GlodChange,    ForcedDestruction, PoisonCooking,
                        FireWorks,     Regeneration,  NextHandBoost, DrawOneCard,       DrawCard_3000,
                        DrawCard_3100, DrawCard_3200, DrawCard_3300, TRIGGER_001,       TRIGGER_002,
                        TRIGGER_003,   TRIGGER_004,   Sammon_P0000,  Sammon_Jerry,      Sammon_XmasJerry}},
    {Tag::PowerUp, "", {DoubleDamage, TripleDamage, Augment, Kiai, KiaiCook, DamageBeast, KiaiBeast}},
    {Tag::Adventurer, "Adventurer", {JobOnlyNone, NeverGiveUp, FirstAid}},
    {Tag::Swordsman, "Swordsman", {JobOnlySword, S_Rush}},
    {Tag::Healer, "Healer", {JobOnlyHealer, HealHealer, HiHeal, HpGravity, Regeneration}},
    {Tag::Shaman, "Shaman", {JobOnlyShaman}},
    {Tag::Beast, "Beast", {JobOnlyBeast, DamageBeast, Scratching, KiaiBeast, Nap, Xmas_Tonakai}},
    {Tag::Princess, "Princess", {JobOnlyPrincess}},
    {Tag::Ninja, "Ninja", {JobOnlyNinjya}},
    {Tag::Cook,
     "Cook",
     {JobOnlyCook, DetoxHeal, PoisonCooking, FullDefense, Seal_2nd, HpBoost2, DetoxDamage, HpHealCook,
      KiaiCook, Xmas_Cake}},
    {Tag::Event, "Event", {}},
    {Tag::ManaRed,
     "",
     {Mana_S_red, Mana_M_red, Sammon_ManaR, Sammon_R0000, Sammon_R0001, Sammon_PwDora, Sammon_PwDora2,
      DrawCard_3000}},
    {Tag::ManaPurple,
     "",
     {Mana_S_purple, Mana_M_purple, Sammon_ManaP, Sammon_P0000, Sammon_P0001, Sammon_P0002, Sammon_Jerry,
      Sammon_XmasJerry, Sammon_Sakuya, Sammon_Sakuya2, Sammon_Fary, Sammon_Fary2, Sammon_Arura, ALICE_01,
      ALICE_02, TRIGGER_003, DrawCard_3100}},
    {Tag::ManaBlue,
     "",
     {Mana_S_blue, Mana_M_blue, Sammon_ManaB, Sammon_B0000, Sammon_B0001, Sammon_B0002, Sammon_Shellta,
      Sammon_Shellta2, Sammon_SealRobo, Sammon_SealRobo2, Sammon_Roboko, Sammon_Roboko2, Sammon_Ruru,
      TRIGGER_004, DrawCard_3200}},
    {Tag::ManaGreen, "", {Mana_S_green,   Mana_M_green, Sammon_ManaG,     Sammon_G0000,      Sammon_G0001,
                          Sammon_G0002,   Summon_Spika, Sammon_Tsukuyomi, Sammon_Tsukuyomi2, Sammon_Anubis,
                          Sammon_Anubis2, Sammon_Odin,  Sammon_Himiko,    Summon_Stella,     MARISA_01,
                          MARISA_02,      REIMU_01,     REIMU_02,         TRIGGER_001,       TRIGGER_002,
                          DrawCard_3300}},
};

// Must stay below kRules: objects of one source file are initialized from top to bottom, and this
// one reads the rules while it is built. For the same reason, static initializers in other source
// files can't count on the table being ready.
const std::array<Tag, kCardEffectCount> kTagsByEffect = [] {
  // Starts every effect at None, which is what an effect without a rule keeps, such as Bonus_Gold.
  std::array<Tag, kCardEffectCount> tags{};
  for (const TagRule& rule : kRules) {
    // Adds to the entry instead of setting it, because later rules may name the same effect.
    for (CardEffect effect : rule.effects) tags[static_cast<size_t>(effect)] |= rule.tag;
  }
  return tags;
}();

}  // namespace

// A card with Damage, Heal and NoCompo gets SynthesisNG, TwoOrMoreEffects, ThreeOrMoreEffects,
// Damage and Heal.
CardTagFilter TagsOfEffects(const CardDataSO& card) {
  const size_t count = card.effectList.size();
  // Exactly one of the two synthesis tags is set, even for a card without effects.
  Tag tags = card.HasEffect(NoCompo) ? Tag::SynthesisNG : Tag::SynthesisOK;
  if (count == 1) tags |= Tag::OneEffect;
  // Not exclusive: three effects set this tag and the next one. The count is of list entries, so
  // the same effect listed twice counts as two.
  if (count >= 2) tags |= Tag::TwoOrMoreEffects;
  if (count >= 3) tags |= Tag::ThreeOrMoreEffects;
  for (const CardEffectDefine& effect : card.effectList) tags |= TagsOfEffect(effect.cardEffect);
  return tags;
}

// The effect is used as an index unchecked, so it must be a real one and not _MAX.
CardTagFilter TagsOfEffect(CardEffect effect) { return kTagsByEffect[static_cast<size_t>(effect)]; }

std::optional<CardTagFilter> ParseCardTag(std::string_view name) {
  // The name has to match exactly, including case.
  const auto found = std::ranges::find(kRules, name, &TagRule::name);
  // An empty name is refused explicitly, because the search would match the first rule without a
  // name and return Damage. The name "Damage" itself finds nothing, as that rule has none.
  return name.empty() || found == std::end(kRules) ? std::nullopt : std::optional(found->tag);
}

}  // namespace vm
