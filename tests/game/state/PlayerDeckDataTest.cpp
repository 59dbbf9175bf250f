/*
 * Exercises the player's two decks and the storage of further copies, all kept as counts per card
 * serial in Prefs. The fixture deals the starting decks into a PlayerDeckData, and the tests then
 * work through its static functions, which act on that same shared state. Init has to come first,
 * followed by DataInitialize for a new game or DataLoading for a saved one. Several tests write
 * raw counts into Prefs and reload, to see how odd values are read and repaired.
 */
#include "game/state/PlayerDeckData.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <tuple>

#include "platform/Prefs.h"
#include "support/DeviceTest.h"

namespace vm {
namespace {

using namespace testing;
using Cards = PlayerDeckData;

/// A game of three cards, with the starting decks (3, 1, 1) and (1).
class PlayerDeckDataTest : public DeviceTest {
 protected:
  PlayerDeckDataTest() {
    model.allPlayerCardsList = {&one, &two, &three};
    model.playerInitialDeck = {&three, &one, &one};
    model.playerInitialSecondDeck = {&one};
    model.Init();
    model.DataInitialize();
  }

  // Ends with DataLoading where the constructor has DataInitialize, so the decks come from the
  // counts in Prefs and not from the starting decks.
  void Reload() {
    RestartDevice();
    model.Init();
    model.DataLoading();
  }

  // In the order first deck, second deck, storage, which the expected tuples below follow.
  static std::tuple<int, int, int> CopiesOf2() {
    return {static_cast<int>(std::ranges::count(Cards::deckCardList(), 2)),
            static_cast<int>(std::ranges::count(Cards::secondDeckCardList(), 2)),
            Cards::GetStorageCardNum(2)};
  }

  // Declared before model, which holds their addresses, so that they are built before it and
  // destroyed after it.
  const CardDataSO one{.serialNum = 1}, two{.serialNum = 2}, three{.serialNum = 3};
  PlayerDeckData model;
};

TEST_F(PlayerDeckDataTest, ChangesAreSortedCountedAndLoadedAgain) {
  Cards::AddCardToDeck(2);
  EXPECT_THAT(Cards::deckCardList(), ElementsAre(1, 1, 2, 3));
  Cards::RemoveCardFromDeck(3);
  Cards::RemoveCardFromSecondDeck(1);
  Cards::AddCardToSecondDeck(2);
  Cards::ChangeStorageCardNum(3, 10);
  Reload();
  EXPECT_THAT(Cards::deckCardList(), ElementsAre(1, 1, 2));
  EXPECT_THAT(Cards::secondDeckCardList(), ElementsAre(2));
  // Card 3 is in neither deck by now; copies in storage are enough for a yes.
  EXPECT_TRUE(Cards::IsCardInAnyDeck(3));
  // Three cards in the first deck and ten in storage. The second deck's one card is counted only
  // once Deck1_Unlocked is set, which makes 14.
  EXPECT_EQ(Cards::GetTotalStorageCardCount(), 13);
  Prefs::SetInt("Deck1_Unlocked", 1);
  EXPECT_EQ(Cards::GetTotalStorageCardCount(), 14);
}

// The search goes through the first deck, the second deck and then storage. The first two calls
// use up the deck's two copies of card 1, the third takes the second deck's, and the fifth the one
// in storage. The fourth fails on the new serial and the sixth finds no copy left, so each leaves
// a complaint and changes nothing.
TEST_F(PlayerDeckDataTest, OneCopyIsReplacedWhereItIsFirstFound) {
  Cards::ChangeStorageCardNum(1, 1);
  Cards::ReplaceCard(1, 2);
  Cards::ReplaceCard(1, 2);
  EXPECT_THAT(Cards::deckCardList(), ElementsAre(2, 2, 3));
  EXPECT_THAT(Cards::secondDeckCardList(), ElementsAre(1));
  Cards::ReplaceCard(1, 2);
  EXPECT_THAT(Cards::secondDeckCardList(), ElementsAre(2));
  Cards::ReplaceCard(1, 99);
  Cards::ReplaceCard(1, 3);
  Cards::ReplaceCard(1, 3);
  EXPECT_THAT(Cards::storageCardList(), ElementsAre(Pair(1, 0), Pair(2, 0), Pair(3, 1)));
  EXPECT_THAT(complaints, ElementsAre(HasSubstr("NewCardId 99"), HasSubstr("OldCardId 1")));
}

TEST_F(PlayerDeckDataTest, AnUnknownSerialIsAnErrorAndChangesNothing) {
  const auto before = Prefs::All();
  Cards::ChangeStorageCardNum(99, 1);
  EXPECT_EQ(Prefs::All(), before);
  EXPECT_EQ(Cards::GetCardCount(99), 0);
  EXPECT_EQ(complaints.size(), 1u);
}

TEST_F(PlayerDeckDataTest, StoredCountsAreBoundedAndDebtsLeaveTheDecks) {
  Prefs::SetInt("DeckCards_2", INT_MAX);
  Prefs::SetInt("SecondDeckCards_2", -4);
  Prefs::SetInt("StorageCards_1", INT_MIN);
  Prefs::SetInt("StorageCards_2", -58);
  Reload();
  // The deck's own 1, 1 and 3 are still there, so INT_MAX copies of card 2 were read as 60.
  EXPECT_EQ(Cards::deckCardList().size(), 63u);
  Cards::ValidateDecks();
  // Card 2 keeps 60 - 58 = 2 copies. The debt of card 1 is larger than its three copies, so it
  // leaves both decks.
  EXPECT_THAT(Cards::deckCardList(), ElementsAre(2, 2, 3));
  EXPECT_THAT(Cards::secondDeckCardList(), IsEmpty());
}

// A negative stored count is a debt. In these rows a deck keeps at most stored + first + second
// copies, and never fewer than none: -2, 3, 0 leaves 1, while -2, 3, 3 gives 4 and so both decks
// keep their three.
TEST_F(PlayerDeckDataTest, ADeckRepairedOnceIsLeftAloneAfterwards) {
  const struct {
    int stored, first, second;
    int firstAfter, secondAfter;
  } cases[] = {{-2, 3, 0, 1, 0}, {-2, 0, 3, 0, 1}, {-2, 3, 3, 3, 3}, {-5, 3, 1, 0, 0},
               {-1, 0, 0, 0, 0}, {0, 3, 3, 3, 3},  {4, 2, 0, 2, 0}};
  for (const auto& [stored, first, second, firstAfter, secondAfter] : cases) {
    Prefs::SetInt("StorageCards_2", stored);
    Prefs::SetInt("DeckCards_2", first);
    Prefs::SetInt("SecondDeckCards_2", second);
    Reload();
    Cards::ValidateDecks();
    EXPECT_EQ(CopiesOf2(), std::make_tuple(firstAfter, secondAfter, std::max(stored, 0))) << stored;
    // The repair has to clear the debt as well. Were -2 still stored beside the one copy left of
    // three, the next validation would take that copy too.
    const auto once = Prefs::All();
    Cards::ValidateDecks();
    Reload();
    Cards::ValidateDecks();
    EXPECT_EQ(Prefs::All(), once) << stored << " " << first << " " << second;
    EXPECT_EQ(CopiesOf2(), std::make_tuple(firstAfter, secondAfter, std::max(stored, 0)));
  }
}

}  // namespace
}  // namespace vm
