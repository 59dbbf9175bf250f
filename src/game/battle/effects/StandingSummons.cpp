// The part of PlayBoardManager that lets summons act after their cast: the delayed strike, and each later
// turn.
#include "game/battle/effects/CardPlay.h"

namespace vm {
namespace {

using enum StatusEffectType;
using SE = SEName;

/// What a summon does when `When` holds.
template <class When>
struct Act {
  // Either a status, which holds while its points last, or a pointer to a flag of the board, which
  // holds once.
  When when;
  Deed deed;
  int value;
  Cues cues{};
};

// Unlike WeaponStrike this ignores kiai and leaves the weapon count alone, so standing summons
// don't feed Rush. A Fighter's Summon_Anubis adds 15 + 3 = 18.
void Wield(CardPlay& play, int value) { play.Damage(value + play.FighterBonus()); }

void RefillPile(CardPlay& play, int value) { play.field.ReturnToDeck(value); }

// Adds to the total directly, because CardPlay::Heal would also raise the count that HealRush
// multiplies.
void HealUncounted(CardPlay& play, int value) { play.heal += value; }

// The maximum rises at once while the healing waits for ApplySummonTotals, so the health is added
// against the raised maximum.
void GrowAndHeal(CardPlay& play, int value) {
  play.RaiseMaxHP(value);
  play.Heal(value);
}

// Without blue mana nothing happens, yet the turn is gone, because CheckSummonEffects takes it
// before the deed runs. The cues are presented here and not in the table, so that they don't play
// when the mana is lacking.
void DefendForBlueMana(CardPlay& play, int value) {
  if (!play.characters.CheckMana(play.user, Mana_B, 1)) return;
  play.characters.ChangeStatusEffect(play.user, Mana_B, -1);
  play.Defend(value);
  play.Present({"Summon_Ruru", "Add_Shellta", SE::Down});
}

// clang-format off
/// In the order in which they act.
const Act<StatusEffectType> kStandingActs[] = {
    {Summon_Arura,      &CardPlay::Damage,  8, {"AruraHit"}},
    {Summon_Tsukuyomi,  &CardPlay::Damage, 18, {"Add_Tsukuyomi"}},
    {Summon_Tsukuyomi2, &CardPlay::Damage, 19, {"Add_Tsukuyomi"}},
    {Summon_Jery,       &CardPlay::Poison,  2, {"Add_Jery", SE::Poison}},
    {Summon_XmasJery,   RefillPile,        10, {SE::Pwup, "AddXmasJerry"}},
    {Summon_Ruru,       DefendForBlueMana,  5},
    {Summon_Anubis,     Wield,             15, {"WeponParticle2"}},
    {Summon_Anubis2,    Wield,             16, {"WeponParticle2"}},
    {Summon_ShellTa,    &CardPlay::Defend, 20, {"Add_Shellta", SE::Down}},
    {Summon_ShellTa2,   &CardPlay::Defend, 30, {"Add_Shellta", SE::Down}},
    {Summon_Stella,     GrowAndHeal,       20},
    {Summon_Stella2,    GrowAndHeal,       20},
    {Summon_SealRobo,   &CardPlay::Defend, 20, {"Add_Shellta", SE::Down}},
    {Summon_SealRobo2,  &CardPlay::Defend, 22, {"Add_Shellta", SE::Down}},
    {Summon_Sakuya,     &CardPlay::Heal,   20},
    {Summon_Sakuya2,    &CardPlay::Heal,   25},
    {Summon_Fairy,      &CardPlay::Heal,   20, {"Add_Tsukuyomi"}},
    {Summon_Fairy2,     &CardPlay::Heal,   20, {"Add_Tsukuyomi"}},
    {Summon_Regnus,     &CardPlay::Damage, 30, {"Scrach"}},
    {Summon_Regnus2,    &CardPlay::Damage, 40, {"Scrach"}},
    {Summon_Reimu,      &CardPlay::Damage, 20, {"ReimuP"}},
    {Summon_Reimu2,     &CardPlay::Damage, 25, {"ReimuP"}},
    {Summon_Marisa,     &CardPlay::Damage, 10, {"Marisa_Add"}},
    {Summon_Marisa2,    &CardPlay::Damage, 15, {"Marisa_Add"}},
    {Summon_Alice,      &CardPlay::Damage, 30, {"Summon_Alice_Add"}},
    {Summon_Roboko,     &CardPlay::Damage, 30, {"RyumiBom2Particle", SE::Down}},
    {Summon_Roboko2,    &CardPlay::Damage, 33, {"RyumiBom2Particle", SE::Down}},
    {Summon_Odin,       Wield,             20, {SE::KaminariPu, {"Odin", 0.2f}}},
    {Summon_Himiko,     RefillPile,         5},
};

// The flags are raised when the summon is cast and lowered in DelayedDamage. Several can be due
// together; their damage is then summed into one blow.
const Act<bool SummonState::*> kDelayedStrikes[] = {
    {&SummonState::isAnubisDamage, Wield,             25, {"WeponParticle2"}},
    {&SummonState::isRegnusDamage, &CardPlay::Damage, 40, {"ScrachSingle"}},
    {&SummonState::isReimuDamage,  &CardPlay::Damage, 20},
    {&SummonState::isMarisaDamage, &CardPlay::Damage, 20, {"MarisaP"}},
    {&SummonState::isHimikoDamage, &CardPlay::Damage,  5},
    {&SummonState::isOdinDamage,   Wield,             50, {SE::KaminariPu}},
    {&SummonState::isAruraHeal,    HealUncounted,     20, {{"AruraHeal", 0.5f}}},
};

/// In the order of `EyeCatchList`.
constexpr StatusEffectType kEyeCatches[] = {
    Summon_Tsukuyomi, Summon_Tsukuyomi2, Summon_Jery, Summon_XmasJery, Summon_Anubis, Summon_Anubis2,
    Summon_ShellTa, Summon_ShellTa2, Summon_SealRobo, Summon_SealRobo2, Summon_Sakuya, Summon_Sakuya2,
    Summon_Fairy, Summon_Fairy2, Summon_Regnus, Summon_Regnus2, Summon_Reimu, Summon_Reimu2, Summon_Marisa,
    Summon_Marisa2, Summon_Alice, Summon_Roboko, Summon_Roboko2, Summon_Odin, Summon_Stella, Summon_Stella2};
// clang-format on

void Perform(CardPlay& play, const auto& act) {
  // Both tables share this function, which is why it takes any act and touches nothing of its
  // condition.
  act.deed(play, act.value);
  play.Present(act.cues);
}

// The counterpart of ApplyTotals for summons. It settles damage and healing only: armour,
// reaction, absorption and costs to the user play no part, so a deed that sets those has no effect
// here.
void ApplySummonTotals(CardPlay& play) {
  CharacterManager& characters = play.characters;
  const int dealt = SummonDamage(play, play.board.defencePoint[play.target]);
  // The changes of 0 lose no maximum health; they let the bar catch up with what RaiseMaxHP wrote
  // directly.
  characters.ChangeStatus_MaxHP(play.target, 0);
  characters.ChangeStatus_NowHP(play.target, -dealt);
  characters.ChangeStatus_MaxHP(play.user, 0);
  if (!play.board.noHealFlag[play.user]) characters.ChangeStatus_NowHP(play.user, Saturate(play.heal));
  if (!play.ByPlayer() && dealt > 0) PlaySE(SE::DamageToPlayer);
}

}  // namespace

// Plays the reminder of who is standing and changes no points.
void PlayBoardManager::SummonAddCheck(int useCharaID) {
  if (!isSummon) return;
  Present({"SummonAdd", SE::Gard});
  // The index ties each status to its picture, so a new entry must go to the same position in both
  // lists. Summon_Arura, Summon_Ruru and Summon_Himiko act each turn but have no picture here.
  for (size_t i = 0; i < std::size(kEyeCatches); ++i) {
    if (characterManager->Points(useCharaID, kEyeCatches[i]) > 0) PlayVisual(*EyeCatchList.at(i));
  }
}

void PlayBoardManager::CheckSummonEffects(int useCharaID) {
  CharacterManager& characters = *characterManager;
  // Built before the one-card effects are cleared, so the summons work with the board's boosts as
  // they stood on entry.
  CardPlay play(*this, useCharaID, useCharaID);
  characters.ClearStatus(useCharaID, NextHandBoost);
  ClearOneCardSustainedEffects();
  AimAt(play.target);
  for (const auto& act : kStandingActs) {
    if (characters.Points(useCharaID, act.when) == 0) continue;
    // The points are the turns left, and one is spent before the deed: a summon cast with 2 acts
    // twice, going from 2 to 1 to 0.
    characters.ChangeStatusEffect(useCharaID, act.when, -1);
    Perform(play, act);
    if (characters.Points(useCharaID, act.when) == 0) isSummon = false;
  }
  // Everything that acted is settled as one blow. Summon_Reimu and Summon_Marisa together bring 20
  // + 10 = 30 on top of the boost, and defence is passed to the formula once, not once per summon.
  ApplySummonTotals(play);
  StopParticles(Visual("SummonAdd"));
}

void PlayBoardManager::DelayedDamage(int useCharaID) {
  CardPlay play(*this, useCharaID, useCharaID);
  // The constructor may have found a charge on the board. It is dropped before the totals are
  // worked out, so it doesn't count for the delayed strike.
  play.charged = false;
  for (const auto& strike : kDelayedStrikes) {
    // Reads and lowers the flag in one step, so a strike can't repeat on the next call.
    if (std::exchange(this->*strike.when, false)) Perform(play, strike);
  }
  ApplySummonTotals(play);
}

}  // namespace vm
