/*
 * Buys in the pack shop, the training window and the treasure shop, and checks that cards, money
 * and counters change together or not at all. Most tests open the shop on a prepared save, tap the
 * draw button of one entry, wait for the opening to finish and close the result. Purchases land in
 * card storage, so the totals there before and after tell how many cards a draw gave. Several
 * tests repeat or refuse a purchase to show that nothing is charged or granted twice. The tours
 * walk through the same windows and inspect them on the way.
 */
#include "engine/widgets/ScrollView.h"
#include "game/cards/PackDraw.h"
#include "game/cards/ShoppingWindow.h"
#include "game/define/Definitions.h"
#include "platform/Clock.h"
#include "support/GameTest.h"

namespace vm {
namespace {

// The values index the window's shoppingItems, so their order must match that list.
enum Entry { kSingle, kFree, kLegend, kSpecial, kCoin };

ShoppingItem& EntryOf(Entry entry) { return *Find<ShoppingWindow>()->shoppingItems.at(entry); }
Node& DrawButton(Entry entry) {
  // The button is found by its field name, and the result is used unchecked, so each entry drawn
  // from must have a field called obtainButton.
  return *std::ranges::find(EntryOf(entry).Fields(), "obtainButton", &Component::Field::name)->node;
}
int Stored(int serial) { return PlayerDeckData::GetStorageCardNum(serial); }
int AllStored() { return PlayerDeckData::GetTotalStorageCardCount(); }

class ShopTest : public GameTest {
 protected:
  void OpenShop(const Json& prefs) {
    ReachHome(LateSave(prefs));
    Call("ShoppingWindow", "OpenWindow");
    Wait(1);
  }
  // The wait outlasts the opening of the pack; the button that closes the result exists only after
  // it. The free pack and the coin pack close by another button than the rest.
  void DrawAndClose(Entry entry) {
    Tap(DrawButton(entry));
    Wait(3);
    Press(entry == kFree || entry == kCoin ? "ClosePanel" : "Close");
  }
};

TEST_F(ShopTest, ExactGoldBuysAPackAndTheNextPressSaysItIsGone) {
  OpenShop({{"Player_Gold", 500}, {"Shop_BuyCount", 3}});
  const int before = AllStored();
  DrawAndClose(kCoin);
  EXPECT_EQ(Data::instance->playerGold, 0);
  // Starting from a count of 3 purchases, this one brings up the level window, which has to be
  // closed as well.
  Press("CloseLevelUpWindow");

  OpenShop({{"Player_Gold", 499}});
  Tap(DrawButton(kCoin));
  EXPECT_TRUE(Field("ShoppingWindow", "Gold").Shown());
  // The five cards are those of the first purchase; with 499 gold, one short of the price, none
  // are added.
  EXPECT_EQ(AllStored(), before + 5);
}

TEST_F(ShopTest, TheFirstSingleIsFreeAndOnlyPaidDrawsEarnMedals) {
  OpenShop({{"Player_Ticket", 1}});
  DrawAndClose(kSingle);
  EXPECT_EQ(Data::instance->playerTicket, 1);
  EXPECT_EQ(Data::instance->playerSPGachaToken, 0);
  DrawAndClose(kSingle);
  EXPECT_EQ(Data::instance->playerSPGachaToken, 1);
  Tap(DrawButton(kLegend));
  EXPECT_THAT(TextOf("ShoppingWindow", "ticketDialogText"), testing::HasSubstr("5枚"));
  // Both singles count, the free one included, and the refused legend draw does not.
  EXPECT_EQ(Data::instance->shopTicketCount, 2);
}

TEST_F(ShopTest, TheFreePackCoolsDownAcrossARestart) {
  OpenShop(Json::object());
  DrawAndClose(kFree);
  OpenShop(Json::object());
  EXPECT_FALSE(DrawButton(kFree).interactable);
  // The cooldown is two hours, and a second may or may not have passed by now, so both readings
  // are accepted.
  EXPECT_TRUE(Shows("01:59:") || Shows("02:00:"));
  Clock::Advance(Data::IntervalSecShopAdCardPack);
  Wait(0.2);
  EXPECT_TRUE(DrawButton(kFree).interactable);
}

TEST_F(ShopTest, ANewCardPickedTwiceIsKeptOnce) {
  OpenShop(Json::object());
  // With 500 entries of one card against a single other, both picks are expected to be 3000. The
  // swap can then only put 1985 in place of the second, which leaves one copy of each.
  CardList pool(500, &Definitions::Get().Card(3000));
  pool.push_back(&Definitions::Get().Card(1985));
  PackDraw draw(pool, 2);
  EXPECT_EQ(draw.NewSSRs(), std::vector{3000});
  EXPECT_TRUE(draw.SwapDuplicates());
  EXPECT_EQ(Stored(3000), 1);
  EXPECT_EQ(Stored(1985), 1);
}

// The retry comes while the first result is still open: its card is taken back and another drawn,
// so storage grows by 1 although two draws are counted. After Close the same call must do nothing,
// and the count stays at 2.
TEST_F(ShopTest, ASingleCanBeTakenBackOnlyUntilItsResultIsClosed) {
  OpenShop(Json::object());
  const int before = AllStored();
  Tap(DrawButton(kSingle));
  Call("ShoppingWindow", "RetryTicket3Result");
  Wait(3.5);
  EXPECT_EQ(AllStored(), before + 1);
  Press("Close");
  Call("ShoppingWindow", "RetryTicket3Result");
  EXPECT_EQ(Data::instance->shopTicketCount, 2);
}

TEST_F(ShopTest, AnEmptyPackRefusesBeforeCharging) {
  OpenShop({{"Player_Gold", 500}});
  // The entry is pointed at a changed copy, so the shared definition of the pack keeps its cards.
  // A list that holds nothing but a null must count as empty.
  CardPackSO empty = *EntryOf(kCoin).cardpackData;
  empty.packLevels.front().includedCards = {nullptr};
  EntryOf(kCoin).cardpackData = &empty;
  Tap(DrawButton(kCoin));
  EXPECT_EQ(Data::instance->playerGold, 500);
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(ShopTest, MedalsBuyACardOnce) {
  // 25 medals are exactly the price, so the balance drops to 0 and the goods can no longer be
  // pressed.
  OpenShop({{"playerSPGachaToken", 25}});
  Press("OpenExchange");
  Node& goods = *Field("GachaListWindow", "Exchang1").GetChildren().front();
  Tap(goods);
  Press("Trade");
  EXPECT_EQ(Stored(2000), 1);
  EXPECT_TRUE(Data::instance->HasCardBeenDrawn(2000));
  EXPECT_EQ(TextOf("ShoppingWindow", "tokenText"), "0");
  EXPECT_FALSE(goods.interactable);
}

// The first run turns the 3 copies of 3106 into 1 and grants one 3306. That card is then removed,
// because otherwise a second grant could not be told from the first one still lying there.
TEST_F(ShopTest, TheEvolutionRepairGrantsOnce) {
  OpenShop({{"DrawnCardHistory", "3305"}, {"StorageCards_3106", 3}});
  ShoppingWindow::CheckAndFixWrongEvolution();
  EXPECT_EQ(Stored(3106), 1);
  ASSERT_EQ(Stored(3306), 1);
  PlayerDeckData::ChangeStorageCardNum(3306, -1);
  ShoppingWindow::CheckAndFixWrongEvolution();
  EXPECT_EQ(Stored(3306), 0);
}

// Ten presses buy one point of health each, after which the offer is gone. Five more on the card
// list bring the 32 points down to 0, complete card 304 and move on to 305, which can no longer be
// paid for.
TEST_F(ShopTest, TrainingSellsTenPointsOfHealthAndMovesOnToTheNextCardList) {
  ReachHome(LateSave({{"Player_EXP", 32}}));
  Press("TrainingWindow.OpenWindow");
  const int health = Data::instance->GetMaxHp();
  for (int i = 0; i < 10; ++i) Press("ObtainButton");
  EXPECT_EQ(Data::instance->GetMaxHp(), health + 10);
  EXPECT_FALSE(Shows("Max HP+1"));
  Tap(Field("TrainingWindow", "_switchButtons", 0));
  for (int i = 0; i < 5; ++i) Press("ObtainButton");
  EXPECT_EQ(Data::instance->playerEXP, 0);
  EXPECT_EQ(Stored(304), 1);
  EXPECT_TRUE(Shows(Definitions::Get().Card(305).Name()));
  EXPECT_TRUE(Field("TrainingWindow", "RankText2").Shown());
  EXPECT_FALSE(CanPress("ObtainButton"));
}

TEST_F(ShopTest, TheTreasureShopSellsOneTicketDealAndTwoManaCardsWhileTheWalletLasts) {
  ReachHome(LateSave({{"Player_EXP", 5}}));
  Press("TreasureShopWindow.Open");
  const auto offered = [&](size_t slot) {
    // The braces turn the bool into an int so that the active slots can be added up.
    return int{Field("TreasureShopWindow", "itemButtons", slot).Active()};
  };
  EXPECT_EQ(offered(0) + offered(1), 1);
  EXPECT_EQ(offered(2) + offered(3) + offered(4), 2);
  // Of slots 2 to 4 one is not on offer, and 5 and -1 lie outside the mana cards. The 5 points pay
  // for one of the two offered cards, and the other brings up the message.
  for (const int slot : {2, 3, 4, 5, -1}) Call("TreasureShopWindow", "PurchaseItem", {slot});
  EXPECT_EQ(Stored(1986) + Stored(1987) + Stored(1988), 1);
  EXPECT_TRUE(Shows("Not enough gems"));
}

// Tries up to eight seeds and stops as soon as the first deal has been seen both offered and
// withheld. The seed is set before Launch so that the new start uses it.
TEST_F(ShopTest, TheTreasureShopsOffersFollowTheSeed) {
  std::set<bool> firstDealOffered;
  for (uint32_t seed = 1; seed <= 8 && firstDealOffered.size() < 2; ++seed) {
    options.seed = seed;
    Launch();
    Call("TreasureShopWindow", "Open");
    firstDealOffered.insert(Field("TreasureShopWindow", "itemButtons", 0).Active());
  }
  EXPECT_EQ(firstDealOffered.size(), 2u);
}

TEST_P(Tour, PackShop) {
  ReachHome(LateSave(
      {{"playerSPTicket", 2}, {"playerSPGachaToken", 60}, {"Shop_BuyCount", 3}, {"Player_Ticket", 5}}));
  Press("ShopEntranceWindow.OpenWindow");
  Inspect("shop-a-entrance");
  Press("ShoppingWindow.OpenWindow");
  Inspect("shop-b-shelf");
  Tap(DrawButton(kLegend));
  // Three pictures 0.45 seconds apart catch the door while it moves. Together with the wait of 2
  // seconds that makes 3.35, beyond the 3 seconds that the other draws are given.
  for (const std::string moment : {"1", "2", "3"}) {
    Inspect("shop-c-door-" + moment);
    Wait(0.45);
  }
  Wait(2);
  Inspect("shop-d-legend");
  Press("OnRetryButtonClicked");
  EXPECT_TRUE(Field("ShoppingWindow", "Ticket").Shown());
  Inspect("shop-e-no-tickets");
  Press("CloseDialogAfterDelay");
  Tap(DrawButton(kSingle));
  Inspect("shop-e-single-door");
  Wait(3);
  Inspect("shop-e-single-result");
  Press("HideShareObject");
  EXPECT_EQ(Data::instance->playerTicket, 3);
  Press("ShareSheet.Close");
  Press("TicketClosePanel");
  Tap(DrawButton(kFree));
  Inspect("shop-e-unwrap");
  Wait(3);
  Press("ClosePanel");
  Press("OnClickRightButton");
  Inspect("shop-f-right");
  Tap(DrawButton(kCoin));
  Wait(3);
  Inspect("shop-g-coin");
  Press("ClosePanel");
  Inspect("shop-h-level");
  Press("CloseLevelUpWindow");
  Press("OpenGachaList3");
  Inspect("shop-i-odds");
  Press("CloseGachaList");
  Press("OpenImageList");
  Inspect("shop-j-summons");
  Press("CloseImageList");
  Press("OpenExchange");
  Inspect("shop-k-exchange");
  Press("SSR");
  Press("OnClick");
  Inspect("shop-l-confirm");
}

TEST_P(Tour, ThePackShelfKeepsItsBarBelowItsPacks) {
  ReachHome(LateSave());
  Press("ShopEntranceWindow.OpenWindow");
  Press("ShoppingWindow.OpenWindow");
  ExpectScrollBarsBesideTheirItems(1);
  Inspect("shop-shelf-at-the-end");
}

/// Wherever the shelf comes to rest, after a drag as after an arrow, the title names the pack at its nearer
/// end, and an arrow is lit exactly when it would move the shelf.
TEST_P(Tour, TheShelfsTitleAndArrowsFollowWhereverItComesToRest) {
  ReachHome(LateSave({{"playerSPTicket", 2}}));
  Press("ShopEntranceWindow.OpenWindow");
  Press("ShoppingWindow.OpenWindow");
  auto& shelf = dynamic_cast<ScrollView&>(Field("ShoppingWindow", "scrollRect"));
  const float end = shelf.Range();
  // The stops at 80 and at end - 80 must lie on different sides of the middle for the title to
  // differ, which takes a range above 160.
  ASSERT_GT(end, 200);
  const bool english = GetParam() == std::string_view("en");
  const std::string ad = english ? "ADPack" : "ＡＤパック", coin = english ? "CoinPack" : "コインパック";
  const auto lit = [this](const char* arrow) {
    return Pilot::Describe(Field("ShoppingWindow", arrow))["pressable"] == true;
  };
  const auto expectShelf = [&](const std::string& title, float at, bool left, bool right) {
    EXPECT_EQ(TextOf("ShoppingWindow", "Tittle"), title);
    EXPECT_FLOAT_EQ(shelf.Distance(), at);
    EXPECT_EQ(lit("leftButton"), left);
    EXPECT_EQ(lit("rightButton"), right);
  };
  // Both points have the same height, so a slide between them is purely sideways. Moving the
  // finger to the right brings the shelf back towards 0.
  const Vec2 leftSide{150, 495}, rightSide{570, 495};
  expectShelf(ad, 0, false, true);
  Press("OnClickRightButton");
  Wait(0.3);
  expectShelf(coin, end, true, false);

  // A fling runs into the end it heads for.
  Slide(leftSide, rightSide);
  Wait(1);
  expectShelf(ad, 0, false, true);
  Inspect("shop-dragged-to-the-left");
  Slide(rightSide, leftSide);
  Wait(1);
  expectShelf(coin, end, true, false);
  Inspect("shop-dragged-to-the-right");

  Press("OnClickLeftButton");
  Wait(0.3);
  expectShelf(ad, 0, false, true);
  Press("OnClickRightButton");
  Wait(0.3);
  expectShelf(coin, end, true, false);

  // A finger that rests before it lets go leaves the shelf between its ends, where both arrows move it.
  Slide(leftSide, leftSide + Vec2{80, 0}, 0.3);
  expectShelf(coin, end - 80, true, true);
  // From end - 80 the finger moves the shelf back by end - 160, which leaves it at 80, now nearer
  // to the first pack.
  Slide(leftSide, leftSide + Vec2{end - 160, 0}, 0.3);
  expectShelf(ad, 80, true, true);
  Press("OnClickLeftButton");
  Wait(0.3);
  expectShelf(ad, 0, false, true);
}

TEST_P(Tour, TrainingAndTreasure) {
  ReachHome(LateSave());
  Press("TrainingWindow.OpenWindow");
  Inspect("training-abilities");
  // Button 0 switches from the abilities to the card list.
  Tap(Field("TrainingWindow", "_switchButtons", 0));
  Inspect("training-cards");
  Press("TrainingWindow.CloseWindow");
  Press("TreasureShopWindow.Open");
  Inspect("treasure");
  Press("PurchaseItem");
  Inspect("treasure-bought");
}

}  // namespace
}  // namespace vm
