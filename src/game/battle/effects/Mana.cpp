// The cards that fill one colour of mana and empty the others.
#include "game/battle/effects/CardPlay.h"

namespace vm {
namespace {

using enum CardEffect;

/// A colour's counter, and the particle that shows it filling.
struct Colour {
  // Fill compares colours by this field alone, so it must differ from colour to colour.
  StatusEffectType status;
  const char* particle;
};
constexpr Colour kRed{StatusEffectType::Mana_R, "Mana_r"}, kPurple{StatusEffectType::Mana_P, "Mana_p"};
constexpr Colour kBlue{StatusEffectType::Mana_B, "Mana_b"}, kGreen{StatusEffectType::Mana_G, "Mana_g"};

/// A card that gives its value in mana.
struct ManaCard {
  Colour colour;
  // Sends the mana to the target, whose other colours are emptied in the same way.
  bool forOpponent = false;
  // Null means that the card shows no picture, as with the Mana_S and Mana_M cards.
  const char* cutIn = nullptr;
};

/// A creature that does something with the card's value and brings 2 mana.
struct Familiar {
  Colour colour;
  // A member function such as &CardPlay::Damage fits here, because std::function calls it on the
  // CardPlay it receives as first argument.
  Deed deed;
  Cues cutIn;
  // Played even when the player has turned cut-ins off, unlike the cues above.
  Cues always{};
};

// WeaponStrike doesn't check the ban itself. When the strike is blocked, the familiar still brings
// its mana, since PlayFamiliar goes on to Fill.
void StrikeUnlessBlocked(CardPlay& play, int value) {
  if (!play.WeaponsBlocked()) play.WeaponStrike(value);
}

// clang-format off
const std::map<CardEffect, ManaCard> kManaCards = {
    {Mana_S_red,    {kRed}},    {Mana_M_red,    {kRed, true}},    {Sammon_ManaR, {kRed, false, "Summon_ManaR"}},
    {Mana_S_purple, {kPurple}}, {Mana_M_purple, {kPurple, true}}, {Sammon_ManaP, {kPurple, false, "Summon_ManaP"}},
    {Mana_S_blue,   {kBlue}},   {Mana_M_blue,   {kBlue, true}},   {Sammon_ManaB, {kBlue, false, "Summon_ManaB"}},
    {Mana_S_green,  {kGreen}},  {Mana_M_green,  {kGreen, true}},  {Sammon_ManaG, {kGreen, false, "Summon_ManaG"}},
};

// The card's value goes to the deed alone; the 2 mana are the same for each row. Sounds that must
// survive skipped cut-ins belong in the last column.
const std::map<CardEffect, Familiar> kFamiliars = {
    {Sammon_R0000, {kRed,    &CardPlay::Damage,     {SEName::Dora, "Summon_dr0000"}}},
    {Sammon_R0001, {kRed,    &CardPlay::Damage,     {SEName::Dora, "Summon_dr0005"}}},
    {Sammon_P0000, {kPurple, &CardPlay::Poison,     {"Summon_el0001"}, {SEName::Poison}}},
    {Sammon_P0001, {kPurple, &CardPlay::Heal,       {"Summon_el0006"}}},
    {Sammon_P0002, {kPurple, &CardPlay::RaiseMaxHP, {"Summon_el0011", SEName::Detox}}},
    {Sammon_B0000, {kBlue,   &CardPlay::Guard,      {"Summon_lo0000"}, {SEName::Gard}}},
    {Sammon_B0001, {kBlue,   &CardPlay::Defend,     {"Summon_Begle"}, {Cue(SEName::Down, 0.2f)}}},
    {Sammon_B0002, {kBlue,   &CardPlay::Heal,       {"Summon_Pengu"}}},
    {Sammon_G0000, {kGreen,  StrikeUnlessBlocked,   {"Summon_hu0000"}}},
    {Sammon_G0001, {kGreen,  &CardPlay::Heal,       {"Summon_Aris"}}},
    {Sammon_G0002, {kGreen,  &CardPlay::RaiseMaxHP, {"Summon_Lifia", SEName::Detox}}},
};
// clang-format on

void Fill(CardPlay& play, int side, Colour colour, int amount) {
  // The chosen colour isn't cleared, so it builds up from card to card: 3 red and a red card of 2
  // make 5, while 3 blue would be lost.
  for (const Colour& other : {kRed, kPurple, kBlue, kGreen}) {
    if (other.status != colour.status) play.characters.ClearStatus(side, other.status);
  }
  play.characters.ChangeStatusEffect(side, colour.status, amount);
  play.Present({colour.particle});
}

void PlayManaCard(CardPlay& play, const ManaCard& card, int value) {
  PlaySE(SEName::Gard);
  if (card.cutIn) play.Present({card.cutIn});
  Fill(play, card.forOpponent ? play.target : play.user, card.colour, value);
}

// The deed runs before the mana changes, so a deed that looked at mana would see what the side
// held before this card.
void PlayFamiliar(CardPlay& play, const Familiar& familiar, int value) {
  if (ShowsCutIns()) play.Present(familiar.cutIn);
  play.Present(familiar.always);
  familiar.deed(play, value);
  Fill(play, play.user, familiar.colour, 2);
}

/// Spika's value is only how brightly she shines.
const char* SpikaCutIn(int value) {
  // Tested from the highest threshold down, so the first match wins: 11 gives Summon_Spika4, 5
  // gives Summon_Spika2, and 1 or less the plain picture.
  if (value >= 12) return "Summon_Spika5";
  if (value >= 10) return "Summon_Spika4";
  if (value >= 6) return "Summon_Spika3";
  if (value >= 4) return "Summon_Spika2";
  return value >= 2 ? "Summon_Spika1" : "Summon_Spika";
}

void PlaySpika(CardPlay& play, int value) {
  if (ShowsCutIns()) play.Present({SpikaCutIn(value)});
  play.Present({Cue(SEName::Down, 0.2f)});
  // Pairs the green counter with the blue particle, which is why a Colour is built here instead of
  // passing kGreen. The amount is 1 whatever the card's value.
  Fill(play, play.user, {kGreen.status, kBlue.particle}, 1);
}

}  // namespace

// Effects found in neither table fall through without a trace, as ResolveCard offers this handler
// all effects. The contains checks matter because map::at throws on a missing key.
void HandleMana(CardPlay& play, CardEffect effect, int value) {
  if (kManaCards.contains(effect)) PlayManaCard(play, kManaCards.at(effect), value);
  if (kFamiliars.contains(effect)) PlayFamiliar(play, kFamiliars.at(effect), value);
  if (effect == Summon_Spika) PlaySpika(play, value);
}

}  // namespace vm
