/*
 * Proves by play that the battles of every stage mode can be won with cards a player can own, and
 * that the campaign's difficulty rises as it should. An Outfit names a deck, a job and training;
 * Wear starts a late save and puts it on, and Wins then plays one battle and tells whether it was
 * a victory. Wear must come before Wins, as it replaces the deck in PlayerDeckData. Since battles
 * can turn out differently, most checks allow several tries, and an environment variable turns the
 * same tests into a measurement of win rates.
 */
#include <iostream>

#include "game/define/Definitions.h"
#include "game/events/score/RecordEvents.h"
#include "game/events/score/TierLadder.h"
#include "platform/Format.h"
#include "support/GameTest.h"
#include "support/ReferencePlayer.h"

namespace vm {
namespace {

constexpr StageType Normal = StageType::Normal, Special = StageType::Special, Beginner = StageType::Beginner,
                    Forge = StageType::Forge, Beast = StageType::Beast, Healer = StageType::Healer,
                    Event = StageType::Event, Hanabi = StageType::Hanabi;
// One win within this many tries proves a battle winnable.
constexpr int kTries = 12;

/// A deck, a job and training that a player can have by the time a mode opens.
struct Outfit {
  std::string cards;  // "16x4" is four copies of card 16.
  int packLevel;      // Of the gold pack that holds them all.
  JobType job;
  int trainedHealth;
};

const Outfit kEarly{"2x6 4x4 9x4 8x2 21x3 25x3 56x4 31x3 11x2 51x1", 2, JobType::Fighter, 3};
const Outfit kLate{"16x8 15x10 46x7 43x4 44x2 39x5 57x5 34x4 56x3", 8, JobType::Fighter, 10};
// This deck and the healer's below add up to 15 cards each, the most that EveryBattleCanBeWon
// allows in their two modes.
const Outfit kBerserker{"42x4 16x4 43x2 44x1 39x2 26x2", 8, JobType::Berserker, 10};
const Outfit kHealer{"16x5 46x3 43x2 44x1 39x2 73x2", 8, JobType::Healer, 10};
const Outfit kOneBlow{"15x7 46x4 44x4 43x3 3x4", 8, JobType::Fighter, 10};
const Outfit kFireworks{"117x12 39x4", 8, JobType::Fighter, 10};

// A mode without an entry in the map gets kLate.
const Outfit& OutfitFor(StageType type) {
  static const std::map<StageType, const Outfit*> kOwn = {{Beginner, &kEarly},  {Forge, &kEarly},
                                                          {Beast, &kBerserker}, {Healer, &kHealer},
                                                          {Event, &kOneBlow},   {Hanabi, &kFireworks}};
  return kOwn.contains(type) ? *kOwn.at(type) : kLate;
}

/// In the starting deck, in the gold pack, or left by the fireworks' own enemies.
bool CanBeOwned(int serial, int packLevel) {
  const Definitions& all = Definitions::Get();
  const auto holds = [serial](const CardList& cards) {
    return std::ranges::count(cards, serial, &CardDataSO::serialNum) > 0;
  };
  // Takes the first enemy of the first table on the first level of the last fireworks stage. None
  // of these lists may be empty, since front and back need an element.
  const EnemyStatusSO& lastFloat =
      *all.Stages(Hanabi).back().stageLevels.front().appearEnemyTables.front().appearEnemys.front();
  return holds(all.playerInitialDeck) || holds(all.FindPack("Coin")->GetIncludedCards(packLevel)) ||
         holds(lastFloat.bonusCardList);
}

/// With VELLUMARK_ROUNDS set, each battle is played that often and the win rates are printed.
int Rounds() {
  const char* rounds = std::getenv("VELLUMARK_ROUNDS");
  // Text that is no number also gives 0, and so the short run.
  return rounds ? std::atoi(rounds) : 0;
}

class ProofTest : public GameTest {
 protected:
  void Wear(const Outfit& outfit) {
    ReachHome(LateSave({{"Exchange_MaxHp_Count", outfit.trainedHealth},
                        {"Player_Job", static_cast<int>(outfit.job)},
                        {"SpeedUp", 1}}));
    // Walks a copy, because RemoveCardFromDeck changes the list itself.
    for (const int serial : std::vector(PlayerDeckData::deckCardList()))
      PlayerDeckData::RemoveCardFromDeck(serial);
    for (const std::string& word : Words(outfit.cards)) {
      // In "16x4", stoi stops at the x and gives 16, and the last part of the split gives 4.
      const int serial = std::stoi(word), copies = std::stoi(Split(word, 'x').back());
      // A card out of reach fails the test but is still added, so one run names all such cards.
      EXPECT_TRUE(CanBeOwned(serial, outfit.packLevel)) << serial;
      for (int copy = 0; copy < copies; ++copy) PlayerDeckData::AddCardToDeck(serial);
    }
  }

  // Who chooses the player that fights; tests that name none get the ReferencePlayer.
  template <class Who = ReferencePlayer>
  bool Wins(StageType type, int stage, StageLevel level) {
    Do({{"do", "start"}, {"type", NameOf(type)}, {"stage", stage}, {"level", NameOf(level)}});
    const bool won = Who(*pilot).PlayBattle() == Player::Outcome::Victory;
    Wait(0.5);
    return won;
  }
};

class EveryMode : public ProofTest, public testing::WithParamInterface<StageMode> {};
INSTANTIATE_TEST_SUITE_P(Proof, EveryMode, testing::ValuesIn(StageModes().begin(), StageModes().end()),
                         [](const auto& info) { return std::string(NameOf(info.param.type)); });

TEST_P(EveryMode, EveryBattleCanBeWon) {
  const StageType type = GetParam().type;
  const int rounds = Rounds();
  Wear(OutfitFor(type));
  if (type == Beast || type == Healer) {
    EXPECT_LE(PlayerDeckData::deckCardList().size(), 15);
  }
  for (int stage = 0; stage < std::ssize(Data::Stages(type)); ++stage) {
    for (const StageLevelData& level : Data::Stages(type)[stage].stageLevels) {
      // A level without enemy tables has no battle to win.
      if (level.appearEnemyTables.empty()) continue;
      int played = 0, won = 0;
      // With no rounds set, play stops at the first win or after 12 losses. With 5 set, five
      // battles are played in any case, and if all are lost, play goes on to the first win or the
      // twelfth battle; a first win in the eighth is printed as 1 of 8.
      for (; played < rounds || (won == 0 && played < kTries); ++played)
        won += Wins(type, stage, level.stageLevel);
      const std::string name = Format("{0} {1} {2}", NameOf(type), stage, NameOf(level.stageLevel));
      EXPECT_GT(won, 0) << name;
      if (rounds > 0) std::cout << Format("won {0} of {1}: {2}\n", won, played, name);
    }
  }
}

TEST_F(ProofTest, TheTopTierOfEachScoreEventCanBeReached) {
  for (const TierLadder& ladder : {kEventLadder, kHanabiLadder}) {
    Wear(OutfitFor(ladder.type));
    // The total grows over the battles, up to 36 of them, which visit stages 0, 1 and 2 in turn.
    // Play ends early once the last threshold is reached.
    for (int battle = 0; battle < 3 * kTries && ladder.Total() < ladder.thresholds.back(); ++battle) {
      Wins(ladder.type, battle % 3, StageLevel::Easy);
    }
    EXPECT_GE(ladder.Total(), ladder.thresholds.back()) << NameOf(ladder.type);
  }
  Wear(kLate);
  constexpr int kTopReward = 11500;
  for (int battle = 0; battle < kTries && NewYearScore::CalculateTotalScore() < kTopReward; ++battle) {
    Wins(StageType::NewYearScore, 0, StageLevel::Easy);
  }
  EXPECT_GE(NewYearScore::CalculateTotalScore(), kTopReward);
}

TEST_F(ProofTest, ANewcomerWinsTheFirstBattlesAndTheStartingDeckLosesTheLast) {
  ReachHome();
  EXPECT_TRUE(Wins<Player>(Special, 0, StageLevel::Easy));
  for (const int stage : {1, 2}) EXPECT_TRUE(Wins<Player>(Normal, stage, StageLevel::Easy)) << stage;
  // Here the ReferencePlayer plays, and a single win in five would fail the test.
  for (int battle = 0; battle < 5; ++battle) EXPECT_FALSE(Wins(Normal, 7, StageLevel::Hard));
}

TEST_F(ProofTest, TheCampaignGetsHarderWithEachLevel) {
  ReachHome();
  // Lets the first level pass with any number of wins, as there is no level below it.
  int winsOnTheLevelBelow = std::numeric_limits<int>::max();
  for (const StageLevel level : {StageLevel::Easy, StageLevel::Normal, StageLevel::Hard}) {
    int wins = 0;
    for (int stage = 1; stage <= 7; ++stage) {
      int won = 0;
      // With no rounds set, each stage is played three times, so a level yields 0 to 21 wins.
      // Every level must yield strictly fewer than the one before; equal counts fail.
      for (int round = 0; round < std::max(Rounds(), 3); ++round) won += Wins(Normal, stage, level);
      if (Rounds() > 0)
        std::cout << Format("the starting deck won {0} of {1}: {2} {3}\n", won, Rounds(), stage,
                            NameOf(level));
      wins += won;
    }
    EXPECT_LT(wins, winsOnTheLevelBelow) << NameOf(level);
    winsOnTheLevelBelow = wins;
  }
}

}  // namespace
}  // namespace vm
