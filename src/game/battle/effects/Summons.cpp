// The casting of summons, and the triggers that make some of them cheaper.
#include "game/battle/effects/CardPlay.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

using enum CardEffect;
using S = StatusEffectType;
using SE = SEName;
using Flag = bool BoardState::*;

struct Cost {
  S colour;
  // The mana that must be there, and the mana that is taken. The two differ only for
  // kUpToTwoPurple.
  int need, pay;
};
constexpr Cost Red(int mana) { return {S::Mana_R, mana, mana}; }
constexpr Cost Purple(int mana) { return {S::Mana_P, mana, mana}; }
constexpr Cost Blue(int mana) { return {S::Mana_B, mana, mana}; }
constexpr Cost Green(int mana) { return {S::Mana_G, mana, mana}; }
// A side with 1 purple mana can already cast, while one with 3 is left with 1.
constexpr Cost kUpToTwoPurple{S::Mana_P, 1, 2};

/// The ways in which a cast departs from the usual one.
enum Quirk {
  // The quirks are bits, joined with | in the table and tested with & in Enter and Cast.
  Silent = 1 << 0,            // Nothing tells that mana is lacking.
  NoPauseIfSkipped = 1 << 1,  // The board waits only for a cut-in that is shown.
  Joins = 1 << 2,             // It stands beside the summons that are there.
  // Only the cheap form stands beside the others; at full price the summon replaces them.
  JoinsIfTriggered = 1 << 3,
  // With the flag set, Sammon_SealRobo pays 2 when there are 2 blue mana and 1 when there is just
  // 1. Sammon_SealRobo2 lacks this quirk and pays 1 in both cases.
  TriggerAsLastResort = 1 << 4,  // It pays in full while it can.
};

/// How a summon enters.
struct Entrance {
  const char* cutIn;
  // Timed to the cut-in and dropped along with it.
  Cues cues{};
  // For sounds that should be heard whether or not the picture is shown.
  Cues evenIfSkipped{};
};

/// The form that costs 1 mana while its flag is set.
struct Trigger {
  // Null marks a summon without a cheap form; Cast tests it before reading the board through it.
  Flag flag = nullptr;
  const char* cutIn = nullptr;
};

struct Summon {
  Cost cost;
  S status;
  // The points given to the status, of which CheckSummonEffects spends one each time the summon
  // acts.
  int turns;
  Entrance entrance;
  // What happens at the cast itself, with the card's value. It may be empty, so Cast checks it
  // before the call: calling an empty std::function throws.
  Deed deed{};
  int quirks = 0;
  // Raised at the cast and answered by DelayedDamage. Null for summons that have no strike of this
  // kind.
  Flag delayedStrike = nullptr;
  Trigger trigger{};
};

// For summons whose defence is fixed: the card's own value is ignored. The amount is captured by
// copy, since the deed lives on in the table long after this call.
Deed DefendBy(int amount) {
  return [amount](CardPlay& play, int) { play.Defend(amount); };
}

// Adds 3 to a stored number, so repeated casts pile up and the result outlasts this CardPlay. The
// sum saturates instead of overflowing.
void StartOverDrive(CardPlay&, int) {
  Prefs::SaveInt(FieldManager::kOverDriveKey, SaturatingAdd(Prefs::GetInt(FieldManager::kOverDriveKey), 3));
}

// clang-format off
const Entrance
    kTsukuyomi{"Summon_Tsukuyomi", {{SE::Tsukuyomi, 1.3f}}},
    kShellta{"Summon_Shellta", {{SE::Shellta, 0.6f}, {SE::Down, 1.5f}, {"DownFieldParticle", 1.5f}}},
    kAnubis{"Summon_Anubis", {{SE::Tsukuyomi, 0.3f}, {SE::Sword, 1.3f}}},
    kJerry{"Summon_Jery", {{SE::Shellta, 0.2f}, {SE::Poison, 2.1f}}},
    kXmasJerry{"Summon_XmasJery", {{SE::Tsukuyomi, 0.6f}, {SE::Poison, 2}, {"XmasJerry", 2}}},
    kRei{"Summon_SealRobo", {{SE::Tsukuyomi, 1.3f}, {SE::Down, 2.3f}, {"DownFieldParticle", 2.3f}}},
    kSakuya{"Summon_Sakuya", {{SE::Tsukuyomi, 0.4f}, {SE::Sakuya, 1.3f}}},
    kFairy{"Summon_Fairy", {}, {{SE::Tsukuyomi, 1}}},
    kRegnus{"Summon_Doragon"},
    kRoboko{"Summon_Roboko", {{SE::Poison, 1}, {SE::Down, 1.5f}, {"DownFieldParticle", 2}}},
    kOdin{"Summon_Odin", {{SE::Tsukuyomi, 0.6f}, {"Odin", 2.05f}}},
    kArura{"Summon_Arura", {{SE::Tsukuyomi, 0.4f}}},
    kHimiko{"Summon_Himiko", {{SE::Tsukuyomi, 1}, {SE::Marisa, 1.8f}, {"HimikoP", 1.8f}}},
    kRuru{"Summon_Ruru", {}, {{SE::Tsukuyomi, 1}}},
    kStella{"Summon_Stella", {{SE::Tsukuyomi, 0.4f}, {SE::Down, 1.5f}, {"DownFieldParticle", 1.5f}}},
    kReimu{"Summon_Reimu", {{SE::Pwup, 0.3f}, {"ReimuP", 2}}},
    kMarisa{"Summon_Marisa", {{SE::Marisa, 0.3f}, {"MarisaP", 1.9f}}},
    kAlice{"Summon_Alice", {{SE::Gard, 2.3f}, {"GuardParticle", 2.3f}}},
    kAlice2{"Summon_Alice", {{SE::Gard, 1.5f}, {"GuardParticle", 1.5f}}};

// Both Marisa triggers watch the same flag and differ only in the picture, so one trigger card
// makes either form cheap.
constexpr Trigger
    kReiTrigger{&BoardState::isTriggerRei, "Summon_SealRobo_T"},
    kReimuTrigger{&BoardState::isTriggerReimu, "Summon_Reimu_T"},
    kMarisaTrigger{&BoardState::isTriggerMarisa, "Summon_Marisa_T"},
    kMarisa2Trigger{&BoardState::isTriggerMarisa, "Summon_Marisa"},
    kAliceTrigger{&BoardState::isTriggerAlice, "Summon_Alice_T"};

// Takes the flags from the triggers above, so the card that sets a flag and the summon that reads
// it can't drift apart.
const std::map<CardEffect, Flag> kTriggerCards = {
    {TRIGGER_001, kMarisaTrigger.flag}, {TRIGGER_002, kReimuTrigger.flag},
    {TRIGGER_003, kAliceTrigger.flag},  {TRIGGER_004, kReiTrigger.flag}};

// Each row copies its Entrance when the program starts. Objects in one file are built from top to
// bottom, so the entrances must stay defined above this table. ALICE_01 and ALICE_02 share one
// status and therefore one counter of turns.
const std::map<CardEffect, Summon> kSummons = {
    {Sammon_Tsukuyomi,  {Green(2),  S::Summon_Tsukuyomi,  2, kTsukuyomi, &CardPlay::Heal}},
    {Sammon_Tsukuyomi2, {Green(2),  S::Summon_Tsukuyomi2, 2, kTsukuyomi, &CardPlay::Heal}},
    {Sammon_Shellta,    {Blue(1),   S::Summon_ShellTa,    2, kShellta,   &CardPlay::Guard}},
    {Sammon_Shellta2,   {Blue(1),   S::Summon_ShellTa2,   2, kShellta,   &CardPlay::Guard}},
    {Summon_Stella,     {Green(1),  S::Summon_Stella,     2, kStella,    &CardPlay::Defend}},
    {Sammon_Jerry,      {Purple(2), S::Summon_Jery,       2, kJerry,     &CardPlay::Poison, NoPauseIfSkipped}},
    {Sammon_XmasJerry,  {Purple(1), S::Summon_XmasJery,   3, kXmasJerry, &CardPlay::Poison, NoPauseIfSkipped}},
    {Sammon_Fary,       {Purple(2), S::Summon_Fairy,      2, kFairy,     &CardPlay::Heal,   NoPauseIfSkipped}},
    {Sammon_Fary2,      {Purple(2), S::Summon_Fairy2,     2, kFairy,     &CardPlay::Heal,   NoPauseIfSkipped}},
    {Sammon_Ruru,       {Blue(1),   S::Summon_Ruru,       2, kRuru,      &CardPlay::Heal,   NoPauseIfSkipped}},
    {Sammon_Roboko,     {Blue(2),   S::Summon_Roboko,     1, kRoboko,    DefendBy(35),      NoPauseIfSkipped}},
    {Sammon_Roboko2,    {Blue(2),   S::Summon_Roboko2,    1, kRoboko,    DefendBy(40),      NoPauseIfSkipped}},
    {Sammon_Sakuya,     {kUpToTwoPurple, S::Summon_Sakuya,  2, kSakuya, &CardPlay::RaiseMaxHP, Silent}},
    {Sammon_Sakuya2,    {kUpToTwoPurple, S::Summon_Sakuya2, 2, kSakuya, &CardPlay::RaiseMaxHP}},

    {Sammon_Anubis,     {Green(2),  S::Summon_Anubis,  2, kAnubis, {}, 0,      &BoardState::isAnubisDamage}},
    {Sammon_Anubis2,    {Green(2),  S::Summon_Anubis2, 2, kAnubis, {}, 0,      &BoardState::isAnubisDamage}},
    {Sammon_PwDora,     {Red(2),    S::Summon_Regnus,  1, kRegnus, {}, 0,      &BoardState::isRegnusDamage}},
    {Sammon_PwDora2,    {Red(2),    S::Summon_Regnus2, 1, kRegnus, {}, 0,      &BoardState::isRegnusDamage}},
    {Sammon_Odin,       {Green(1),  S::Summon_Odin,    1, kOdin,   {}, 0,      &BoardState::isOdinDamage}},
    {Sammon_Himiko,     {Green(1),  S::Summon_Himiko,  1, kHimiko, {}, 0,      &BoardState::isHimikoDamage}},
    {Sammon_Arura,      {Purple(2), S::Summon_Arura,   2, kArura,  {}, Silent, &BoardState::isAruraHeal}},

    {Sammon_SealRobo,   {Blue(2),   S::Summon_SealRobo,  2, kRei,    DefendBy(20),
                         Silent | NoPauseIfSkipped | TriggerAsLastResort, nullptr, kReiTrigger}},
    {Sammon_SealRobo2,  {Blue(2),   S::Summon_SealRobo2, 2, kRei,    DefendBy(20),
                         NoPauseIfSkipped, nullptr, kReiTrigger}},
    {REIMU_01,          {Green(2),  S::Summon_Reimu,     3, kReimu,  {},
                         Silent | Joins, &BoardState::isReimuDamage, kReimuTrigger}},
    {REIMU_02,          {Green(2),  S::Summon_Reimu2,    3, kReimu,  {},
                         Silent | Joins, &BoardState::isReimuDamage, kReimuTrigger}},
    {MARISA_01,         {Green(2),  S::Summon_Marisa,    1, kMarisa, StartOverDrive,
                         Silent | Joins, &BoardState::isMarisaDamage, kMarisaTrigger}},
    {MARISA_02,         {Green(2),  S::Summon_Marisa2,   1, kMarisa, {},
                         Silent | Joins, &BoardState::isMarisaDamage, kMarisa2Trigger}},
    {ALICE_01,          {Purple(2), S::Summon_Alice,     1, kAlice,  &CardPlay::Guard,
                         Silent | NoPauseIfSkipped | Joins, nullptr, kAliceTrigger}},
    {ALICE_02,          {Purple(2), S::Summon_Alice,     1, kAlice2, &CardPlay::Guard,
                         Silent | NoPauseIfSkipped | JoinsIfTriggered, nullptr, kAliceTrigger}},
};
// clang-format on

void Enter(CardPlay& play, const Summon& summon, bool triggered) {
  // Reached only once the cast is certain, so no picture or pause appears for a summon that can't
  // be paid.
  BoardState& board = play.board;
  const bool shown = ShowsCutIns();
  // Sets the pause even with cut-ins off, unless the summon asks otherwise.
  if (shown || !(summon.quirks & NoPauseIfSkipped)) board.isSummonCondition = true;
  // Raises two flags: one that says a strike is due, and the summon's own, which tells
  // DelayedDamage which row to perform.
  if (summon.delayedStrike) board.isDelayedCondition = board.*summon.delayedStrike = true;
  if (shown) {
    // The cheap form has its own picture but shares the cues below with the usual one.
    play.Present({triggered ? summon.trigger.cutIn : summon.entrance.cutIn});
    play.Present(summon.entrance.cues);
  }
  play.Present(summon.entrance.evenIfSkipped);
}

// Works out the price, then enters, performs the deed, makes room, pays and takes its place.
void Cast(CardPlay& play, const Summon& summon, int value) {
  CharacterManager& characters = play.characters;
  const int mana = characters.Points(play.user, summon.cost.colour);
  const bool affordable = mana >= summon.cost.need;
  // The cheap form needs the flag and at least 1 mana. It wins even when the full price could be
  // met, except for a summon that keeps it as a last resort. The flag isn't lowered here, so it
  // goes on serving later casts.
  const bool triggered = summon.trigger.flag && play.board.*summon.trigger.flag && mana >= 1 &&
                         !(affordable && summon.quirks & TriggerAsLastResort);
  // A failed cast leaves mana, flags and standing summons as they were; at most a cue tells of it.
  if (!affordable && !triggered) {
    if (!(summon.quirks & Silent)) play.Present({SE::HasMana, "HasMana"});
    return;
  }
  Enter(play, summon, triggered);
  if (summon.deed) summon.deed(play, value);
  const bool joins = summon.quirks & Joins || (triggered && summon.quirks & JoinsIfTriggered);
  // Must come before the new status is set, or it would wipe that too. A summon that doesn't join
  // therefore restarts at its full turns when cast again, while one that joins adds to them: 1
  // turn left and 3 more make 4.
  if (!joins) characters.RemoveAllSummonStatus(play.user);
  characters.ChangeStatusEffect(play.user, summon.cost.colour, triggered ? -1 : -summon.cost.pay);
  characters.ChangeStatusEffect(play.user, summon.status, summon.turns);
  // Without this SummonAddCheck would return at once.
  play.board.isSummon = true;
}

}  // namespace

// A trigger card needs no mana. Its flag is set before the next effect is looked at, so a summon
// further down the same card can already use it.
void HandleSummon(CardPlay& play, CardEffect effect, int value) {
  if (kTriggerCards.contains(effect)) play.board.*kTriggerCards.at(effect) = true;
  if (kSummons.contains(effect)) Cast(play, kSummons.at(effect), value);
}

}  // namespace vm
