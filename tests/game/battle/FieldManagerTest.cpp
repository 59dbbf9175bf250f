/*
 * Plays battles through scripted duels and checks the state that comes back as JSON. A duel is set
 * up with a deck, the enemy's health and its rows; cards are then laid or dragged, turns played,
 * or operations of the FieldManager called directly. The expected numbers follow from cards moving
 * between hand, pile, board and trash, so a change to the deck size or the opening hand of five
 * shifts most of them.
 */
#include "game/battle/BattleTest.h"
#include "game/battle/FieldManager.h"
#include "pilot/Screen.h"

namespace vm {
namespace {

using FieldTest = BattleTest;

// Twelve cards leave a hand of 5 and a pile of 7. One card is trashed and one laid, so 3 stay in
// hand; the boost of 2 raises the refill to 7, which takes 4 from the pile and leaves 3. The 8
// instances at the end are those 7 and the enemy's one card of the second row.
TEST_F(FieldTest, RefillsTheHandAndLaysTheEnemysRowsInTurn) {
  const Json blow = CardOf(2, {{"Damage", 1}});
  Json state = Duel(Copies(12, blow), 500, {Row(nullptr, blow), Row(nullptr, nullptr, nullptr, blow)});
  EXPECT_EQ(state["hand"].size(), 5);
  EXPECT_EQ(state["board"][1]["side"], 1);

  Me().Drag(state["board"][1], state["slots"][2]);
  Me().Drag(state["hand"][4], state["trash"]);
  state = Lay(0, 0);
  EXPECT_EQ(state["board"][2], nullptr) << "an enemy card never moves";
  Find<FieldManager>()->temporaryHandBoost = 2;
  state = PlayTurn();
  EXPECT_EQ(state["nowTurns"], 2);
  EXPECT_EQ(state["nowHP"][1], 499);
  EXPECT_EQ(state["hand"].size(), 7);
  EXPECT_EQ(state["pile"], 3);
  EXPECT_EQ(state["board"][3]["side"], 1);
  EXPECT_EQ(Find<FieldManager>()->cardInstances.size(), 8) << "played and trashed cards are gone";
}

// Forces add up: 4 + 5 leaves a card of 9, while 5 + 5 leaves nothing and counts as a break.
// Destruction by effect empties the slot without counting. In the last three cases the base stays
// as it was and the dropped card returns, so the hand is 5 again.
TEST_F(FieldTest, ACardDroppedOnAnotherComposesBreaksOrReturns) {
  const struct {
    Json base, dropped;
    int force;  // Of what is left in the slot; 0 when nothing is.
    size_t hand;
    int breaks;
  } cases[] = {
      {CardOf(4, {{"Damage", 1}}), CardOf(5, {{"Damage", 2}}), 9, 4, 0},
      {CardOf(5, {{"Damage", 1}}), CardOf(5, {{"Damage", 2}}), 0, 4, 1},
      {CardOf(1, {{"Damage", 1}}), CardOf(1, {{"ForcedDestruction", 0}}), 0, 4, 0},
      {CardOf(7, {{"NoCompo", 0}}), CardOf(5, {{"ForcedDestruction", 0}}), 7, 5, 0},
      {CardOf(7, {{"PartsOnly", 0}}), CardOf(5, {{"Damage", 2}}), 7, 5, 0},
      {CardOf(7, {{"Damage", 1}}), CardOf(5, {{"BaseOnly", 0}}), 7, 5, 0},
  };
  for (const auto& [base, dropped, force, hand, breaks] : cases) {
    SCOPED_TRACE(dropped.dump() + " on " + base.dump());
    Duel(Copies(9, dropped), 100, {Row(base)});
    // The count is stored and carries over from case to case, so the difference is compared.
    const int breaksBefore = Prefs::GetInt(Data::Key_CardBreakCount);
    const Json state = Lay(0, 0), left = state["board"][0];
    EXPECT_EQ(left.is_null() ? 0 : left["force"].get<int>(), force);
    EXPECT_EQ(state["hand"].size(), hand);
    EXPECT_EQ(Prefs::GetInt(Data::Key_CardBreakCount) - breaksBefore, breaks);
    if (force == 9) {
      EXPECT_EQ(left["effects"][0][1], 3);
    }
  }
}

TEST_F(FieldTest, EveryCardOfAHandOfTenCanBePickedUpAndPutBack) {
  Launch({{"Tutorial", 2}, {"Player_HandNum", 10}});
  const Json hand = Duel(Copies(20, CardOf(1, {{"Damage", 1}})), 100)["hand"];
  ASSERT_EQ(hand.size(), 10);
  // The stage name takes no cards, so a card let go there has to return to its old place; the
  // comparison of the whole hand covers the order too.
  for (const Json& card : hand) Me().Drag(card, Screen::PathOf(Field("BattleManager", "stageNameText")));
  EXPECT_EQ(Me().State()["hand"], hand);
}

TEST_F(FieldTest, PlayWaitsForTheFinger) {
  const Vec2 at =
      Screen::NodeAt(Duel(Copies(9, CardOf(1, {{"Damage", 7}})), 100)["hand"][0]["node"].get<std::string>())
          ->Position();
  // The pointer goes down and is not lifted, so the turn stays at 1 however long the wait, until
  // going to the background ends the press.
  Do({{"do", "pointer"}, {"action", "down"}, {"at", {at.x, at.y}}});
  Call("FieldManager", "CardPlayButton");
  Wait(6);
  EXPECT_EQ(Me().State()["nowTurns"], 1);
  EXPECT_TRUE(Shows("Deals 7 damage"));
  Do({{"do", "background"}});
  EXPECT_EQ(Me().AwaitTurn()["hand"].size(), 5);
}

// Eight cards give a hand of 5 and a pile of 3, and laying one leaves 4 in hand. Asked for 9,
// ReturnToDeck adds the 1 card that is in neither, and AddDeckCardsNum adds 4, one for each card
// held.
TEST_F(FieldTest, OnlyRegenerationCopiesCardsOfTheHandIntoThePile) {
  Duel(Copies(8, CardOf(1, {{"Damage", 1}})), 100);
  Lay(0, 0);
  const auto pileAfter = [&](const char* operation, int amount) {
    Call("FieldManager", operation, Json::array({amount}));
    return Me().State()["pile"];
  };
  EXPECT_EQ(pileAfter("ReturnToDeck", 9), 4);
  EXPECT_EQ(pileAfter("AddDeckCardsNum", 9), 8);
  EXPECT_EQ(pileAfter("RemoveDeckCardsNum", 3), 5);
  Call("FieldManager", "DrawOneCardByIdRange", Json::array({1, 2}));
  EXPECT_EQ(Me().State()["hand"].size(), 5) << "without a match it draws any card";
}

TEST_F(FieldTest, OverDriveOfThreeOrMoreSkipsOneRowOfTheEnemy) {
  const Json blow = CardOf(2, {{"Damage", 1}});
  Launch({{"Tutorial", 2}, {"OverDrive", 6}});
  EXPECT_EQ(Duel(Copies(9, blow), 100, {Row(blow)})["board"][0], nullptr);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Prefs::GetInt("OverDrive", -1), 0);
  EXPECT_NE(PlayTurn()["board"][0], nullptr);
}

TEST_F(FieldTest, AStoredJobOutsideTheRingShowsTheStartingJobWholly) {
  const auto shown = [&](int job) {
    Launch({{"Tutorial", 2}, {"Player_Job", job}});
    Duel(Copies(9, CardOf(1, {{"Heal", 1}})), 100);
    const auto& icon = dynamic_cast<Image&>(Field("FieldManager", "playerJobIconImage"));
    return std::tuple(icon.Sprite(), TextOf("FieldManager", "playerJobNameText"),
                      TextOf("FieldManager", "playerJobExplainText"));
  };
  const auto starting = shown(0);
  for (const int job : {10, 77, -1}) EXPECT_EQ(shown(job), starting) << job;
}

// Two cards go into the gaps of the enemy's row, 5 - 2 = 3, and their two blows of 1 use up its 2
// health.
TEST_F(FieldTest, AutoPlayFillsTheFreeSlotsAndPressesPlay) {
  const Json blow = CardOf(2, {{"Damage", 1}});
  Launch({{"Tutorial", 2}, {"AutoPlay", 2}});
  Do({{"do", "duel"},
      {"deck", Copies(20, blow)},
      {"enemy", {{"maxHP", 2}, {"rows", Json::array({Row(nullptr, blow, nullptr, blow)})}}}});
  Wait(3.2);
  EXPECT_EQ(Me().State()["hand"].size(), 3);
  EXPECT_FALSE(CanPress("CardPlayButton"));
  Wait(18);
  EXPECT_TRUE(Data::instance->IsClearStage(1, StageLevel::Easy, StageType::Normal))
      << "the reward panel decides too";
}

}  // namespace
}  // namespace vm
