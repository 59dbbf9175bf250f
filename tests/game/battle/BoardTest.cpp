/*
 * Plays turns written as text on the game's board and checks the health, mana, piles and timing
 * that result. MakeCard turns the text of a slot into a card, StartTurn hands the slots to
 * PlayBoardManager, and Play also waits until the board is done. Check runs a table of turns this
 * way, with a new duel from Begin before each row so that no row feeds the next. Tests of timing
 * call StartTurn and do their own waiting, while tests of lasting effects play several turns
 * within one duel.
 */
#include <sstream>

#include "game/battle/BattleManager.h"
#include "game/battle/BattleTest.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/PlayBoardManager.h"

namespace vm {
namespace {

using enum StatusEffectType;
using testing::Contains;
using testing::ElementsAre;

// Half of the maximum that Begin sets, so a heal of up to 100 shows in full instead of being cut
// off at the top.
constexpr int kHealth = 100;

/// One turn from 100 of 200 health on both sides, and the health that each has gained by its end.
struct Turn {
  std::vector<std::string> slots;  // "Damage 5, Kiai"; an enemy's card starts with "foe".
  int player, enemy;
  JobType job = JobType::Princess;  // She changes nothing on the board.
};

class Board : public BattleTest {
 protected:
  static CharacterManager& Characters() { return *Find<CharacterManager>(); }
  static PlayBoardManager& TheBoard() { return *Find<PlayBoardManager>(); }

  // Starts a new duel, then overwrites what it set up. The job and health must come after Duel,
  // which launches the game if needed and gives both sides their own values.
  void Begin(JobType job = JobType::Princess) {
    Duel(Copies(30, CardOf(1, {{"BreakTime", 0}})), 2 * kHealth);
    Data::instance->playerJob = job;
    Characters().nowHP = {kHealth, kHealth};
    Characters().maxHP = {2 * kHealth, 2 * kHealth};
  }

  // Builds a card from text such as "foe Damage 5, Kiai": the "foe " is cut off, the rest is split
  // at commas, and >> skips the space after each. An effect without a number gets the value 0.
  // Empty text gives null, which stands for an empty slot.
  Card* MakeCard(const std::string& text) {
    if (text.empty()) return nullptr;
    const bool foe = text.starts_with("foe ");
    CardDataSO& definition = *definitions.emplace_back(std::make_unique<CardDataSO>());
    // The force conditions are tested against this 3. It meets ForceEqual 3 and ForceLess 3 but
    // not ForceHigher 4 or ForceLess 2, so that row's damages of 1, 2, 4 and 8 add up to 1 + 8 =
    // 9.
    definition.force = 3;
    std::istringstream list(text.substr(foe ? 4 : 0));
    for (std::string entry; std::getline(list, entry, ',');) {
      std::string id;
      int value = 0;
      std::istringstream(entry) >> id >> value;
      definition.effectList.push_back({ParseCardEffect(id).value(), value});
    }
    Card& card = Card::Create(Field("FieldManager", "cardsParent"), definition, nullptr, foe);
    card.node.SetActive(false);
    return &card;
  }

  // Returns while the turn is still running. Slots that are not listed stay null, so an empty list
  // plays an empty board.
  void StartTurn(const std::vector<std::string>& slots) {
    PlayBoardManager::BoardCards cards{};
    for (size_t i = 0; i < slots.size(); ++i) cards.at(i) = MakeCard(slots[i]);
    TheBoard().BoardCardsPlay(cards);
  }
  // Checks four times a second, so it can return up to 0.25 seconds after the turn ended. Exact
  // timing needs StartTurn and Wait.
  void Play(const std::vector<std::string>& slots) {
    StartTurn(slots);
    while (TheBoard().IsPlayingCards()) Wait(0.25);
  }

  void Check(const std::vector<Turn>& turns) {
    for (const Turn& turn : turns) {
      Begin(turn.job);
      Play(turn.slots);
      EXPECT_THAT(Characters().nowHP, ElementsAre(kHealth + turn.player, kHealth + turn.enemy))
          << testing::PrintToString(turn.slots);
    }
  }

  // Each definition sits behind its own pointer, so it keeps its address while the vector grows.
  // Cards from earlier turns may still refer to theirs, so nothing is removed during a test.
  std::vector<std::unique_ptr<CardDataSO>> definitions;
};

// The totals show what applies to what. After Augment 4, the Heal 3 card also deals 4 and the
// foe's Damage 1 becomes 5, which leaves the player at 3 - 5 = -2. With Reverse the player takes
// the 5 and the enemy gets the heal of 2, while two of them cancel out, so the enemy ends at 2 - 1
// = 1.
TEST_F(Board, AppliesTheFormulaInItsOrder) {
  Check({
      {{"Damage 5, DoubleDamage, TripleDamage, Weakness 2", "Damage 1"}, 0, -37, JobType::Samurai},
      {{"Augment 4", "Heal 3", "foe Damage 1"}, -2, -4},
      {{"foe Armor 2", "Heal 0", "Damage 50", "Damage 3, Weakness 4"}, 0, -28},
      {{"Armor 1", "foe Damage 9", "foe Damage 9"}, -2, 0},
      {{"foe Break 2", "foe Armor 3", "Damage 9"}, 0, -1},
      {{"KiaiBeast", "Damage 5, Weakness 3", "Augment 1", "Heal 0"}, 0, -13, JobType::Berserker},
      {{"Damage 9, Reaction", "Damage 6, Absorption", "Damage 1, Weakness 5, Absorption"}, 2, -15},
      {{"Heal 7, Damage 1, BloodPact"}, 0, -8},
      {{"Reverse, Damage 5, Heal 2", "Reverse, Reverse, Damage 1"}, -5, 1},
      {{"Damage 1, ForceEqual 3", "Damage 2, ForceHigher 4", "Damage 4, ForceLess 2",
        "Damage 8, ForceLess 3"},
       0,
       -9},
      {{"Assault 1, Pursuit 2", "Assault 4, KaminariAxe 4", "", "Pursuit 8, KaminariAxe 16"}, 0, -25},
      {{"CatchingUp 4", "foe Heal 5", "CatchingUp 8", "Hypergravity"}, 0, -24},
      {{"Heal 3, Compassion 5"}, 16, 8},
      {{"SelfPredation", "Flame 2", "Burn 110"}, 50, -12},
      {{"foe FireWorks 1", "Heal 150, HPBoost 50", "FireFinish"}, 50, 0},
  });
}

// Electrocution 3 weakens the next slot alone: 5 - 3, then a full 5, makes 7. Leakage 2 weakens
// both sides and Defense 3 just the foe's hits, so the player loses 2 * (9 - 2 - 3) = 8 and the
// enemy 9 - 2 = 7.
TEST_F(Board, CardsReachTheOnesAfterThem) {
  Check({
      {{"Electrocution 3", "Damage 5", "Damage 5"}, 0, -7},
      {{"Electrocution 3, Seal", "", "foe Damage 5"}, -5, 0},
      {{"Leakage 2, Defense 3", "foe Damage 9", "Damage 9", "foe Damage 9"}, -8, -7},
      {{"Seal", "foe Damage 5", "Stun", "foe Damage 1"}, -1, 0},
      {{"Stun", "Damage 5", "Damage 1"}, 0, -1},
      {{"Kiai", "WeaponDmg 4", "Rush, WeaponDmg 1", "S_Rush"}, 0, -30, JobType::Fighter},
      {{"foe Kiai", "WeaponDmg 4", "S_Rush"}, 0, -4},
      {{"foe NoWeapon", "WeaponDmg 9, Sammon_G0000 9, Damage 1", "LuminaDagger 2, Rush"}, 0, -6},
      {{"Heal 1", "HealRush", "HealRush"}, 10, 0},
      {{"foe NoHeal", "Heal 5, Damage 2, Absorption", "foe Heal 5"}, 0, 3},
  });
}

// Both sides get Poison 3 in the Shaman's row, yet the player loses 3 and the enemy 5.
TEST_F(Board, JobsOpenTheirEffects) {
  Check({
      {{"NeverGiveUp 4", "foe Damage 5", "HiHeal 9, PoisonCooking 9, Scratching"}, 3, -4, JobType::None},
      {{"HiHeal 5, HpGravity 3", "foe HiHeal 5, HpGravity 3"}, 7, -3, JobType::Healer},
      {{"Poison 3", "foe Poison 3"}, -3, -5, JobType::Shaman},
      {{"foe Poison 9", "Seal_2nd, DetoxHeal 2", "foe Damage 9", "PoisonCooking 3, HpHealCook"},
       52,
       -6,
       JobType::Cook},
  });
}

// The first two rows lack the mana for their summon, so nothing strikes. In later rows the mana
// comes from an earlier slot or an earlier effect.
TEST_F(Board, SummonsSpendManaAndStrike) {
  Check({
      {{"Mana_S_green 1", "Sammon_Anubis"}, 0, 0},
      {{"Mana_S_green 2", "Mana_S_red 1", "Sammon_Anubis"}, 0, 0},
      {{"Sammon_G0001 1", "Sammon_Anubis"}, 1, -28, JobType::Fighter},
      {{"foe Mana_M_red 2, Armor 5, Defense 4", "Sammon_PwDora"}, 0, -36},
      {{"Mana_S_green 1, TRIGGER_002", "REIMU_01", "REIMU_01"}, 0, -20},
      {{"Mana_S_purple 2", "Sammon_Arura"}, 20, 0},
      {{"Mana_S_blue 2", "Sammon_Roboko", "foe Damage 40"}, -5, 0},
      {{"foe Mana_S_green 1", "foe Sammon_Odin"}, 0, -50},
  });
}

TEST_F(Board, StandingSummonsActUntilSpentOrReplaced) {
  Begin();
  Play({"Mana_S_green 99", "Sammon_Anubis", "Sammon_Tsukuyomi", "MARISA_02"});
  // Mana stops at 8, so the 99 counts as 8, of which the three cards after it spend 6.
  EXPECT_EQ(Characters().Points(0, Mana_G), 2);
  // The cast turn may strike too, so the enemy is refilled before counting. The empty turns that
  // follow then take 33, 18 and nothing, all of it from what still stands.
  Characters().nowHP[1] = kHealth;
  for (const int left : {67, 49, 49}) {
    Play({});
    EXPECT_EQ(Characters().nowHP[1], left);
  }
  Play({"Mana_S_blue 4, TRIGGER_004", "Sammon_SealRobo", "Sammon_SealRobo2"});
  EXPECT_EQ(Characters().Points(0, Mana_B), 1);
  Play({"Sammon_SealRobo2"});  // The trigger has ended with its turn.
  EXPECT_EQ(Characters().Points(0, Mana_B), 1);
  EXPECT_THAT(Sounds(), Contains("HasMana"));
}

TEST_F(Board, StandingSummonsActBeforeTheFirstSlot) {
  const std::pair<std::string, Turn> castsAndNextTurns[] = {
      {"Mana_S_purple 2, Sammon_Jerry", {{}, 0, -5, JobType::Shaman}},  // On top of 1 left from the cast.
      {"Mana_S_green 1, Sammon_Odin", {{"foe Armor 1"}, 0, -23, JobType::Fighter}},
      {"Mana_S_blue 1, Sammon_Shellta2", {{"foe Damage 35", "Damage 1"}, -5, -1}},
      {"Mana_S_blue 2, Sammon_Ruru", {{"foe Damage 9"}, -4, 0}},
      {"Mana_S_blue 1, Sammon_Ruru", {{"foe Damage 9"}, -9, 0}},
      {"Mana_S_purple 1, Sammon_Sakuya2", {{"HealRush"}, 28, 0}},
      {"Mana_S_green 1, Summon_Stella", {{}, 22, 0, JobType::Healer}},
      {"Mana_S_purple 4, Sammon_Arura, ALICE_02", {{}, 0, -30}},
      {"Mana_S_purple 3, Sammon_Arura, TRIGGER_003, ALICE_02", {{}, 0, -38}},
      {"foe Mana_S_red 2, Sammon_PwDora", {{}, 0, 0}},
  };
  // Casts in one turn and measures the next. Health is reset in between, but mana and standing
  // summons carry over. Ruru shows the price: cast with 2 blue mana it lets 4 of the foe's 9
  // through, with 1 it stops nothing.
  for (const auto& [cast, turn] : castsAndNextTurns) {
    Begin(turn.job);
    Play({cast});
    Characters().nowHP = {kHealth, kHealth};
    Play(turn.slots);
    EXPECT_THAT(Characters().nowHP, ElementsAre(kHealth + turn.player, kHealth + turn.enemy)) << cast;
  }
}

TEST_F(Board, WithoutCutInsOnlySomeSummonsStillPause) {
  for (const auto& [cast, pauses] : {std::pair{"Sammon_Roboko", false}, {"Sammon_Shellta", true}}) {
    Begin();
    Prefs::SetInt("SkillSkip", 0);
    // Roboko takes 35 off the foe's 40, so the player ends at 95. With Shellta the turn is still
    // held up after 3.5 seconds, and the foe's card has not landed yet.
    StartTurn({"Mana_S_blue 2", cast, "foe Damage 40"});
    Wait(3.5);
    EXPECT_EQ(TheBoard().IsPlayingCards(), pauses) << cast;
    EXPECT_EQ(Characters().nowHP[0], pauses ? kHealth : kHealth - 5) << cast;
    EXPECT_FALSE(Field("PlayBoardManager", pauses ? "Summon_Shellta" : "Summon_Roboko").Active());
  }
}

// Played cards come from MakeCard and not from the hand, so the hand's growth is all drawn. The
// pile loses those 2 cards and the 4 that the foe destroys.
TEST_F(Board, OnlyThePlayersCardsDrawButAnyReachesThePile) {
  Begin();
  const Json before = Me().State();
  Play({"DrawOneCard, DrawCard_3000, NextHandBoost 2", "foe DrawOneCard, NextHandBoost 2, DeckDestroy 4"});
  const Json after = Me().AwaitTurn();
  EXPECT_EQ(after["hand"].size(), before["hand"].size() + 2);
  EXPECT_EQ(after["pile"], before["pile"].get<int>() - 2 - 4);
}

TEST_F(Board, WeaponsAreCountedUpToTwentyFive) {
  Begin();
  // The two weapon cards would bring the count to 26. Rush adds 3 for each weapon, so the limit
  // gives 1 + 1 + 25 * 3 = 77, where 26 would give 80.
  TheBoard().weaponCount[0] = 24;
  Play({"WeaponDmg 1, LuminaDagger 1, Rush"});
  EXPECT_EQ(Characters().nowHP[1], kHealth - 77);
}

TEST_F(Board, TwoOverDrivesInATurnAreSpentByTheNext) {
  Begin();
  StartTurn({"Mana_S_green 4, MARISA_01, MARISA_01"});
  Wait(1);
  EXPECT_EQ(Prefs::GetInt("OverDrive"), 6);
  // Nothing more is played here: the stored count must fall to 0 by itself as time runs on.
  Wait(6);
  EXPECT_EQ(Prefs::GetInt("OverDrive"), 0);
}

TEST_F(Board, AStrikeDoesNotLandAfterARetreat) {
  Begin();
  StartTurn({"Mana_S_green 1, Sammon_Odin"});
  Wait(1);
  Find<BattleManager>()->Leave();
  // Leaves ample time for the strike that was pending at the retreat, which would lower the
  // enemy's health if it still landed.
  Wait(5);
  EXPECT_EQ(Characters().nowHP[1], kHealth);
}

TEST_F(Board, AFullTurnTakesItsTimeAndADefeatCutsItShort) {
  Begin();
  StartTurn({"Heal 0", "Heal 0", "Heal 0", "Heal 0"});
  // The two checks, at 3.65 and 3.75 seconds, pin the length of a turn with four cards.
  Wait(3.65);
  EXPECT_TRUE(TheBoard().IsPlayingCards());
  Wait(0.1);
  EXPECT_FALSE(TheBoard().IsPlayingCards());

  // The 100 damage fells the enemy in the first slot, so the foe's 5 never lands. The defeat also
  // undoes HPBoost, clears the weapons and drops the poison, while Flame carries on, worn from 5
  // to 4.
  Play({"WeaponDmg 100, HPBoost 9, Poison 5, Flame 5", "foe Damage 5"});
  EXPECT_EQ(Characters().nowHP[0], std::min(kHealth, Data::instance->GetMaxHp()));
  EXPECT_EQ(Characters().maxHP[0], Data::instance->GetMaxHp());
  EXPECT_EQ(TheBoard().weaponCount[0], 0);
  EXPECT_EQ(Characters().Points(1, Poison), 0);
  EXPECT_EQ(Characters().Points(1, Flame), 4);
}

TEST_F(Board, TheTurnWaitsForAStrikeFromTheLastSlot) {
  Begin();
  Engine::Get().SetTimeScale(2);
  // Neither hit is enough alone: 50 from the first slot and 50 from Odin make exactly 100. The
  // enemy falls in turn 1 only if the turn stays open for the late strike, also at double speed.
  Play({"Damage 50", "Mana_S_green 1", "", "Sammon_Odin"});
  EXPECT_TRUE(Characters().IsEnemyDefeated());
  EXPECT_EQ(Find<BattleManager>()->nowTurns, 1);
}

TEST_F(Board, StackedDamageDoesNotOverflow) {
  Begin();
  // Sums and products both pass the range of int here, so the damage must stop at 2147483647
  // instead of wrapping to a negative number, which would heal.
  Play({"Augment 2147483647, Augment 2147483647", "", "",
        "Damage 2147483647, Damage 2147483647, TripleDamage, TripleDamage, TripleDamage"});
  EXPECT_TRUE(Characters().IsEnemyDefeated());
  EXPECT_EQ(TextOf("CharacterManager", "highestDamageText"), "2147483647");
}

TEST_F(Board, EveryEffectPlaysForBothSides) {
  for (const JobType job : {JobType::None, JobType::Healer, JobType::Berserker, JobType::Cook}) {
    Begin(job);
    // Two steps for each effect: index / 2 picks the effect and index % 2 the side, which is
    // passed to PlayCard separately from the card.
    for (int index = 0; index < kCardEffectCount * 2; ++index) {
      const int side = index % 2;
      Card& card = *MakeCard(std::string(InfoOf(CardEffect{index / 2}).id) + " 2");
      // Refilled for every card, as is the mana below, so that no one falls midway and summons can
      // be paid for.
      Characters().nowHP = Characters().maxHP = {9999, 9999};
      for (const StatusEffectType mana : {Mana_R, Mana_P, Mana_B, Mana_G})
        Characters().ChangeStatusEffect(side, mana, 8);
      for (const int slot : {0, 3}) TheBoard().PlayCard(card, side, slot);
      TheBoard().DelayedDamage(0);
      TheBoard().SummonAddCheck(0);
      TheBoard().CheckSummonEffects(0);
      card.node.Destroy();
    }
    // Lets delayed strikes run out, so that their errors are caught as well.
    Wait(3);
    EXPECT_THAT(Errors(), testing::IsEmpty());
  }
}

using BoardTour = TourOf<Board>;
IN_BOTH_LANGUAGES(BoardTour);

TEST_P(BoardTour, EffectsAndCutIns) {
  Begin();
  StartTurn({"WeaponDmg 14, Sammon_G0001 3", "foe Bom2 9, Armor 3, Electrocution 1", "REIMU_01",
             "KaminariP 4, Augment 1"});
  // The waits add up: the pictures are taken 0.75, 1.6, 2.9 and 4.6 seconds into the turn.
  for (const auto& [seconds, name] :
       {std::pair{0.75, "board-hit"}, {0.85, "board-hurt"}, {1.3, "board-cut-in"}, {1.7, "board-strike"}}) {
    Wait(seconds);
    Inspect(name);
  }
  // The first turn has to end before statuses are added and another one starts.
  Wait(2);
  for (const int side : {0, 1}) {
    for (const StatusEffectType type : {Poison, Flame, Break, Hanabi, Mana_B, Summon_Alice})
      Characters().ChangeStatusEffect(side, type, 12);
  }
  StartTurn({"FireWorks 1, FireTimeup, Leakage 1"});
  Wait(0.8);
  Inspect("board-standing");
  Wait(1.9);
  Inspect("board-fireworks");
}

}  // namespace
}  // namespace vm
