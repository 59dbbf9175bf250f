/*
 * Drives the deck editor, the card seller and the deck icon picker through their buttons, and
 * compares what they show with the stored card counts. A test writes a save, reaches the home
 * screen, opens a window, picks a card by its place among the nodes of a shelf and presses a
 * button. Cards are held per serial number, in storage or in one of two decks, and moves and sales
 * change those counts in the prefs. The prefs outlive a return to the home screen, which some
 * tests use to check that a change was kept.
 */
#include "engine/widgets/ScrollView.h"
#include "game/cards/CardShelf.h"
#include "game/define/Definitions.h"
#include "game/ui/DeckIconSource.h"
#include "platform/Format.h"
#include "support/GameTest.h"

namespace vm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Cards = PlayerDeckData;

constexpr auto kEditor = "DeckEditWindow", kSeller = "CardSellWindow", kIcons = "DeckIconManager";
// These are field names that get looked up within a window. The seller has a field of the same
// name as kStorage, which is why Shelf and Pick also take the window.
constexpr auto kStorage = "storageCardsAreaTransform", kDeck1 = "deckAreaTransform",
               kDeck2 = "secondDeckAreaTransform";

std::string StorageKey(const CardDataSO* card) { return Format("StorageCards_{0}", card->serialNum); }

// A storage count that the caller passes in for one of the player's cards is overwritten by
// copies; other keys are kept.
Json EveryKind(int copies, Json more = Json::object()) {
  for (const CardDataSO* card : Definitions::Get().allPlayerCardsList) more[StorageKey(card)] = copies;
  return more;
}

// The search result is dereferenced as it is, so the list must hold a card with the wanted flag.
const CardDataSO* FirstCard(bool sellable) {
  return *std::ranges::find(Definitions::Get().allPlayerCardsList, sellable, &CardDataSO::sellable);
}

// The index counts the nodes that exist now, not the cards of the list: once a shelf is scrolled,
// 0 need not be the first card. An index past the last node throws.
Node& NthInView(Node& area, size_t index) { return *area.GetChildren().at(index); }

class DeckEditTest : public GameTest {
 protected:
  // Called again within a test, it starts over from the home screen with the cards where earlier
  // moves left them.
  void OpenEditor(const Json& prefs) {
    ReachHome(LateSave(prefs));
    Press("DeckEditWindow.OpenWindow");
  }
  CardShelf& Shelf(const char* area, const char* window = kEditor) {
    return *Field(window, area).GetComponent<CardShelf>();
  }
  void Pick(const char* area, size_t index, const char* window = kEditor) {
    Tap(NthInView(Field(window, area), index));
  }
  // Call reaches an operation even when its button cannot be pressed, so surplus repeats run into
  // the limits of the operation itself.
  void Repeat(int times, const char* operation) {
    for (int i = 0; i < times; ++i) Call(kEditor, operation);
  }
};

// With s cards in the deck at the start, filling it to 60 takes 60 - s of the 70 copies, which
// leaves 10 + s in storage; the surplus presses change nothing. On the way back 45 of the 50
// presses take effect, since the deck does not go below 15. The storage text is the same before
// and after, although the cards have changed places.
TEST_F(DeckEditTest, CopiesMoveBetweenStorageAndDeckWithinItsLimits) {
  const CardDataSO* card = FirstCard(true);
  OpenEditor({{StorageKey(card), 70}});
  const std::string owned = TextOf(kEditor, "storageText");
  const auto start = static_cast<int>(Cards::deckCardList().size());
  EXPECT_FALSE(CanPress("Button_IntoDeck"));
  Pick(kStorage, 0);
  Press("Button_IntoDeck");
  EXPECT_TRUE(Shows("x69"));
  Repeat(65, "Button_IntoDeck");
  EXPECT_EQ(TextOf(kEditor, "deckLogoText"), "<size=30>(60/60)</size>");
  EXPECT_EQ(Prefs::GetInt(StorageKey(card)), 10 + start);

  // Node 0 is the first card of the deck only while the shelf stands at its start.
  Shelf(kDeck1).Rewind();
  Wait(0.1);
  Pick(kDeck1, 0);
  Repeat(50, "Button_BackToStorage");  // Each press selects the next card.
  EXPECT_EQ(TextOf(kEditor, "deckLogoText"), "<size=30>(15/60)</size>");
  EXPECT_EQ(Shelf(kDeck1).SelectedIndex(), 0);

  Press("DeckEditWindow.CloseWindow");
  EXPECT_TRUE(IsOpen("StatusBar"));
  OpenEditor(Json::object());
  EXPECT_EQ(Cards::deckCardList().size(), 15u);
  EXPECT_EQ(TextOf(kEditor, "storageText"), owned);
}

TEST_F(DeckEditTest, AMoveTakesOnlyFromTheListOfTheSelectedCard) {
  const CardDataSO* card = Definitions::Get().allPlayerCardsList.back();
  OpenEditor(
      {{"Deck1_Unlocked", 1}, {StorageKey(card), 1}, {"DeckCards_50", 20}, {"SecondDeckCards_11", 20}});
  const auto holdings = [] {
    return std::tuple(Cards::deckCardList(), Cards::secondDeckCardList(), Cards::storageCardList());
  };
  // Each of the three attempts pairs a selected card with a button that serves another list: a
  // card of deck 1 with both buttons of deck 2, then a stored card with the button that empties
  // deck 2. None may change a holding.
  const auto before = holdings();
  Pick(kDeck1, 0);
  Call(kEditor, "Button_Deck2");
  Press("Button2_BackToStorage");
  Call(kEditor, "Button2_IntoDeck");
  Pick(kStorage, 0);
  Call(kEditor, "Button2_BackToStorage");
  EXPECT_EQ(holdings(), before);

  // One copy is in storage, so the second call finds nothing to move and the deck gains a single
  // card.
  Repeat(2, "Button2_IntoDeck");
  EXPECT_EQ(std::ranges::count(Shelf(kDeck2).Cards(), card), 1);
  EXPECT_THAT(Shelf(kStorage).Cards(), IsEmpty());
  EXPECT_FALSE(CanPress("Button2_IntoDeck"));
  // Stored decks count from 0, so 1 is the second deck.
  EXPECT_EQ(Prefs::GetInt("SelectedDeck"), 1);
}

TEST_F(DeckEditTest, TheSecondDeckIsPaidForOnce) {
  OpenEditor(Json::object());
  // The change is relative, so subtracting the present amount sets the points to exactly 99, one
  // short of the price.
  Data::instance->ChangePlayerEXP(99 - Data::instance->playerEXP);
  Press("OpenDeckChangePanel");
  EXPECT_FALSE(CanPress("Button_Deck2"));
  Press("OpenUnlock2");
  Press("UnlockDeck");
  EXPECT_FALSE(Cards::IsSecondDeckUnlocked());
  // 99 + 151 = 250, and the price of 100 leaves 150. The further call for the same deck must not
  // charge again.
  Data::instance->ChangePlayerEXP(151);
  Press("UnlockDeck");
  Call(kEditor, "UnlockDeck", {1});
  EXPECT_EQ(TextOf("StatusBar", "expText"), "150");
  EXPECT_EQ(Data::instance->playerEXP, 150);
  EXPECT_TRUE(CanPress("Button_Deck2"));
}

TEST_F(DeckEditTest, TagsWidenTheFilterAndSortsGoRound) {
  OpenEditor(EveryKind(1));
  const CardList& all = Definitions::Get().allPlayerCardsList;
  // Being a reference to the shelf's own list, this shows each new sorting and filter without
  // being fetched again.
  const CardList& listed = Shelf(kStorage).Cards();
  // Erasing keeps the order of the full list, so the comparisons below check order as well as
  // content. They need the sorting to be back at its first setting, which the third press of
  // ChangeSortType brings about.
  const auto tagged = [&all](CardTagFilter tags) {
    CardList cards = all;
    std::erase_if(cards, [tags](const CardDataSO* card) { return !card->HasTag(tags); });
    return cards;
  };
  Press("ChangeSortType");
  EXPECT_TRUE(std::ranges::is_sorted(listed, std::greater(), &CardDataSO::totalEffectValue));
  Press("ChangeSortType");
  EXPECT_TRUE(std::ranges::is_sorted(listed, std::greater(), &CardDataSO::force));
  Press("ChangeSortType");
  EXPECT_EQ(listed, all);

  Press("OpenFilterPanel");
  Press("OnClickTagHeal");
  Press("OnClickTagPowerUp");
  EXPECT_EQ(listed, tagged(CardTagFilter::Heal | CardTagFilter::PowerUp));
  Press("CloseFilterPanel");
  Press("DeckEditWindow.CloseWindow");
  Press("DeckEditWindow.OpenWindow");
  EXPECT_EQ(listed, tagged(CardTagFilter::Heal | CardTagFilter::PowerUp));  // As lit.
  Press("OpenFilterPanel");
  Press("OnClickTagHeal");
  EXPECT_EQ(listed, tagged(CardTagFilter::PowerUp));
  Press("OnClickTagNone");
  EXPECT_EQ(listed, all);
}

TEST_F(DeckEditTest, AScrollThatStartsOnACardSelectsNothingAndATapDoes) {
  OpenEditor(EveryKind(1));
  Node& area = Field(kEditor, kStorage);
  // The drag begins on a card, as a tap would, but travels far enough to scroll. The sound is
  // checked besides the selection, so that a card selected for a moment and dropped again would be
  // noticed.
  pilot->Drag(NthInView(area, 8), NthInView(area, 0));
  Wait(1);
  EXPECT_GT(dynamic_cast<ScrollView&>(*area.Parent()).Distance(), 0);
  EXPECT_EQ(Shelf(kStorage).Selected(), nullptr);
  EXPECT_THAT(Sounds(), Not(Contains("CardSet")));
  EXPECT_FALSE(CanPress("Button_IntoDeck"));

  Pick(kStorage, 4);
  EXPECT_NE(Shelf(kStorage).Selected(), nullptr);
  EXPECT_THAT(Sounds(), Contains("CardSet"));
  EXPECT_TRUE(CanPress("Button_IntoDeck"));
}

TEST_F(DeckEditTest, ACardIsPickedOnlyByAPressLetGoOverIt) {
  // The slide to the neighbour comes first, while nothing on this shelf is selected; after the
  // second slide an empty selection could no longer be expected. That one ends 10 and 8 units from
  // its start, still over the same card, so small movements of the finger do not spoil a pick.
  const auto expectPicks = [this](const char* window, const char* area, const char* button) {
    SCOPED_TRACE(area);
    Node& shelf = Field(window, area);
    const Vec2 first = NthInView(shelf, 0).Position(), second = NthInView(shelf, 1).Position();
    const CardDataSO* firstCard = NthInView(shelf, 0).GetComponent<Card>()->baseCardData;
    ASSERT_EQ(first.y, second.y);  // Side by side, so that the slide is no scroll.
    Slide(first, second);
    EXPECT_EQ(Shelf(area, window).Selected(), nullptr);
    EXPECT_FALSE(CanPress(button));
    Slide(first, first + Vec2{10, 8});
    EXPECT_EQ(Shelf(area, window).Selected(), firstCard);
    EXPECT_TRUE(CanPress(button));
  };
  OpenEditor(EveryKind(2));
  expectPicks(kEditor, kDeck1, "Button_BackToStorage");
  // The card just picked in the deck stays selected there, yet it must not light the button for
  // storage.
  expectPicks(kEditor, kStorage, "Button_IntoDeck");
  Press("DeckEditWindow.CloseWindow");
  Press("ShopEntranceWindow.OpenWindow");
  Press("CardSellWindow.OpenWindow");
  expectPicks(kSeller, kStorage, "SellSelectedCard");
}

// Two copies of each kind matter here: after one goes into the deck the other keeps the kind
// listed, so index 1 still means the picked card, and its count falls from 2 to 1.
TEST_F(DeckEditTest, OnlyTheRowsInViewHaveNodesAndTheSelectionOutlivesThem) {
  OpenEditor(EveryKind(2));
  CardShelf& shelf = Shelf(kStorage);
  Pick(kStorage, 1);
  // The distance is far beyond the end of the list, so that the last card comes into view and the
  // picked one leaves it.
  dynamic_cast<ScrollView&>(*shelf.node.Parent()).ScrollTo(1e6);
  Wait(0.1);
  EXPECT_LE(shelf.node.GetChildren().size(), 15u);
  EXPECT_EQ(shelf.node.GetChildren().back()->GetComponent<Card>()->baseCardData, shelf.Cards().back());
  Press("Button_IntoDeck");
  EXPECT_EQ(Prefs::GetInt(StorageKey(shelf.Cards()[1])), 1);
}

// The unsellable card is in storage with 5 copies and must not be listed. Two sales empty the
// list, and the third, called past the disabled button, must add neither gold nor to the sale
// record. The deck keeps its cards.
TEST_F(DeckEditTest, SellingTakesSpareCopiesOneAtATime) {
  const CardDataSO* card = FirstCard(true);
  ReachHome(LateSave({{StorageKey(card), 2}, {StorageKey(FirstCard(false)), 5}}));
  const int gold = Data::instance->playerGold;
  const Cards::Deck deck = Cards::deckCardList();
  Press("ShopEntranceWindow.OpenWindow");
  Press("CardSellWindow.OpenWindow");
  EXPECT_THAT(Shelf(kStorage, kSeller).Cards(), ElementsAre(card));
  Pick(kStorage, 0, kSeller);
  Press("SellSelectedCard");
  EXPECT_TRUE(Shows("x1"));
  Press("SellSelectedCard");
  EXPECT_THAT(Sounds(), Contains("Gold"));
  EXPECT_FALSE(CanPress("SellSelectedCard"));
  Call(kSeller, "SellSelectedCard");
  EXPECT_THAT(Shelf(kStorage, kSeller).Cards(), IsEmpty());
  EXPECT_EQ(TextOf("StatusBar", "goldText"), Grouped(gold + 2 * card->sellPrice));
  EXPECT_EQ(Prefs::GetInt("Record_CardSale"), 2);
  EXPECT_EQ(Cards::deckCardList(), deck);
}

TEST_F(DeckEditTest, AnEarnedIconCanBeChosenAndIsKept) {
  // Returns a copy of the sprite name, so the value taken before the return to the home screen can
  // be compared afterwards.
  const auto picture = [this](const char* field, size_t index) {
    return std::string(dynamic_cast<Image&>(Field(kIcons, field, index)).Sprite());
  };
  OpenEditor({{"Gacha", 1}, {"CardBreak", 2}, {"DeckIcon_0", 500}});
  Call(kIcons, "OpenSelectWindowForDeck2");
  // This icon is refused, so no choice is stored for the second deck. The button at index 1 is
  // accepted and stores 4: a button's position is not the number of its icon.
  Call(kIcons, "OnIconButtonClicked", {5});
  EXPECT_FALSE(Prefs::HasKey("DeckIcon_1"));
  const std::string earned = picture("iconImages", 1);
  Tap(Field(kIcons, "iconButtons", 1));
  EXPECT_EQ(Prefs::GetInt("DeckIcon_1"), 4);
  Call(kIcons, "SetDeckIcon");
  EXPECT_THAT(Errors(), ElementsAre("Icon or Deck index is invalid."));

  ReachHome();
  EXPECT_EQ(picture("deckImages", 1), earned);
  // The stored 500 names no icon, so the first deck shows the first picture and the lookup gives
  // an empty string.
  EXPECT_EQ(picture("deckImages", 0), picture("iconImages", 0));
  EXPECT_EQ(Find<DeckIconSource>()->GetDeckIconForDeck(0), "");
}

// The scores of several event stages are added up: 799 is made of 500 and 299 and still means
// stage 1, while 800 means stage 2. The images are the shades, so the one of the stage reached is
// inactive and the other four are active.
TEST_F(DeckEditTest, TheGrowthPictureUnshadesTheStageThatTheScoresReach) {
  const auto score = [](int stage) {
    return "Stage_High_Score_" + Data::StageKey(stage, StageLevel::Easy, StageType::Event);
  };
  for (const auto& [sum, stage] : {std::pair(799, 1), {800, 2}, {3899, 4}, {3900, 5}}) {
    ReachHome(LateSave({{score(0), 500}, {score(2), sum - 500}}));
    Call("EventStageSelectWindow", "OpenWindow");
    Call("CardGrowthWindow", "Open");
    for (int i = 1; i <= 5; ++i)
      EXPECT_EQ(Field("CardGrowthWindow", Format("image{0}", i)).Active(), i != stage) << sum;
  }
}

TEST_P(Tour, DeckEditorAndSelling) {
  ReachHome(LateSave(EveryKind(3)));
  Press("DeckEditWindow.OpenWindow");
  Tap(NthInView(Field(kEditor, kStorage), 2));
  Inspect("deck-a-editor");
  Press("Button_CardDetail");
  Wait(0.5);
  Inspect("deck-b-detail");
  Press("CloseDisplay");
  Press("OpenFilterPanel");
  Press("OnClickTagManaBlue");
  Inspect("deck-c-filter");
  Press("CloseFilterPanel");
  Press("OpenDeckChangePanel");
  Inspect("deck-d-change");
  Press("OpenUnlock2");
  Inspect("deck-e-unlock");
  // The unlocking has to come before Button_Deck2, which cannot be pressed until the second deck
  // is paid for, so the save must cover the price of 100.
  Press("UnlockDeck");
  Press("Button_Deck2");
  Press("OpenSelectWindowForDeck2");
  Inspect("deck-f-icons");
  Tap(Field(kIcons, "iconButtons", 6));
  Press("CloseDeckChangePanel");
  Inspect("deck-g-second");
  Press("DeckEditWindow.CloseWindow");
  Press("ShopEntranceWindow.OpenWindow");
  Press("CardSellWindow.OpenWindow");
  Tap(NthInView(Field(kSeller, kStorage), 6));
  Inspect("deck-h-sell");
}

}  // namespace
}  // namespace vm
