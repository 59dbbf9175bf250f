/*
 * Trades in the exchange windows and checks what is paid, what is received and what stays sold
 * out, locked or restocked. The fixture opens a window by name and remembers it for the later
 * calls. Buy and BuyToken call the handlers directly, while Tap and PressPoint go through the
 * buttons on the screen. Balances, cards and stock are read from Data::instance, PlayerDeckData
 * and Prefs, and a second ReachHome shows what survives a restart.
 */
#include "engine/widgets/Button.h"
#include "game/define/Definitions.h"
#include "game/events/exchange/ExchangeWindow.h"
#include "pilot/Screen.h"
#include "platform/Format.h"
#include "support/GameTest.h"

namespace vm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum StageType;

constexpr StageLevel Easy = StageLevel::Easy;

// The item has to carry an ExchangeButton. The reference points into that component and is valid
// only as long as it lives.
Button& ButtonOf(Node& item) { return item.GetComponent<ExchangeButton>()->button; }

class ExchangeTest : public GameTest {
 protected:
  void Open(std::string name) {
    window = std::move(name);
    Call(window, "OpenWindow");
  }
  // Goes past the button, so a test can also reach the handler of an item that a player could not
  // press.
  void Buy(int index) { Call(window, "OnCardExchangeButtonClicked", {index}); }
  void BuyToken() { Call(window, "OnTokenBuyButtonClicked"); }
  std::string Price() { return TextOf(window, "buyGoldText"); }

  std::string window;
};

TEST_F(ExchangeTest, APressTradesOnceAndTheStockSurvivesARestart) {
  ReachHome({{"player_XmasToken", 1110}, {"XmasCard4", 1}});
  // Opening several times must not attach the handler several times, or one tap would trade more
  // than once.
  for (int i = 0; i < 3; ++i) Open("XmasCardWindow");
  EXPECT_EQ(TextOf(window, "tokenText"), "1,110");
  Tap(ButtonOf(Field(window, "XmasCardButtons", 0)));
  EXPECT_TRUE(Shows("Added to your cards: " + Definitions::Get().Card(140).Name()));
  Tap(ButtonOf(Field(window, "XmasCardButtons", 4)));

  ReachHome();
  Open("XmasCardWindow");
  EXPECT_FALSE(ButtonOf(Field(window, "XmasCardButtons", 4)).interactable);
  // Item 4 is sold out, and a direct call must not trade it either. The two taps above cost 1110 -
  // 990 = 120 tokens together, and each card is there once.
  Buy(4);
  EXPECT_EQ(Data::instance->playerXmasToken, 990);
  EXPECT_EQ(PlayerDeckData::GetStorageCardNum(140), 1);
  EXPECT_EQ(PlayerDeckData::GetStorageCardNum(144), 1);
  // One trade takes one off a stock of 9999.
  EXPECT_EQ(Prefs::GetInt("XmasExchange_0"), 9998);
}

TEST_F(ExchangeTest, EachKindOfGoodsNeedsItsWholePrice) {
  const struct {
    const char* window;
    Token token;
    int item, cost;
    const char* raisedKey;
  } cases[] = {
      {"TowerCardWindow", Token::Tower, 7, 20, "BG002"},
      {"SeaCardWindow", Token::SeaSummer, 8, 1, "Player_Ticket"},
      {"HebiYearCardWindowNew", Token::HebiYear, 1, 6, "Player_EXP"},
      {"HealerCardWindow", Token::Healer, 1, 30, "StorageCards_164"},
      {"RobotCardWindow", Token::Robot, 2, 8, "Auto00"},
      {"ForgeCardWindow", Token::Forge, 4, 2, "Forge_"},
      {"StarCardWindow", Token::Star, 6, 30, "playerStarToken2"},
  };
  ReachHome();
  for (const auto& [name, token, item, cost, raisedKey] : cases) {
    SCOPED_TRACE(name);
    const int before = Prefs::GetInt(raisedKey);
    // One token short of the price. For the Tower row 19 tokens are refused, and the twentieth
    // makes the trade possible and leaves 0.
    Data::instance->ChangeToken(token, cost - 1);
    Open(name);
    // Discards the sounds made so far, so that the check below sees only the sound of the refused
    // purchase.
    Sounds();
    Buy(item);
    EXPECT_THAT(Sounds(), ElementsAre("DecideB"));
    Data::instance->ChangeToken(token, 1);
    Buy(item);
    EXPECT_EQ(Data::instance->TokenCount(token), 0);
    // raisedKey is the saved number that grows by one with the goods, compared with its value
    // before because some goods may already be there.
    EXPECT_EQ(Prefs::GetInt(raisedKey), before + 1);
  }
}

TEST_F(ExchangeTest, ALockKeepsPressesFromItsGoodsUntilItsStageIsCleared) {
  // Stage 2 is cleared on Easy but stage 1 only on Normal, so the first button below can be
  // pressed and the second stays locked: a clear on another level does not lift the lock.
  Json save = Cleared({{Tower, 2, Easy}, {Tower, 1, StageLevel::Normal}});
  save.update({{"Beast3", 1}, {"Beast6", 1}, {"Beast9", 1}});
  ReachHome(save);
  Open("TowerCardWindow");
  EXPECT_TRUE(Screen::PressPoint(ButtonOf(Field(window, "towerCardButtons", 2))));
  EXPECT_FALSE(Screen::PressPoint(ButtonOf(Field(window, "towerCardButtons", 1))));

  Open("BeastCardWindow");
  EXPECT_TRUE(Field(window, "lockImage4").Shown());
  // The lock image is visible, yet the five card buttons have to remain within reach of a tap.
  for (size_t i = 0; i < 5; ++i) EXPECT_NO_THROW(Tap(ButtonOf(Field(window, "beastCardButtons", i))));
}

TEST_F(ExchangeTest, SomePriceListsSellOutAndOthersOfferTheLastPriceAgain) {
  // Sets the saved positions in the price lists: 9 is the last one of the Beast list and 99 the
  // last of the Forge list.
  ReachHome({{"Player_Gold", 60000},
             {"BeastTokenBuyCostIndex", 9},
             {"ForgeTokenBuyCostIndex", 99},
             {"TokenBuyCostIndex", -7}});
  Open("BeastCardWindow");
  BuyToken();
  Open("BeastCardWindow");
  EXPECT_EQ(Price(), "Sould Out");
  EXPECT_FALSE(Field(window, "BeastBuyButton").interactable);

  Open("ForgeCardWindow");
  BuyToken();
  // The first purchase used up the last price and moved the position to 100, so this one reports
  // an error and takes no gold. What is left is 60000 - 50000 for the Beast token - 3020 for a
  // single Forge token.
  BuyToken();
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("out of range: 100")));
  EXPECT_EQ(Data::instance->playerGold, 60000 - 50000 - 3020);
  // Opening the window again offers the last price once more, where the Beast window says it is
  // sold out.
  Open("ForgeCardWindow");
  EXPECT_EQ(Price(), "3020");

  Open("PrincessCardWindow");
  BuyToken();
  Open("TowerCardWindow");
  EXPECT_EQ(Price(), "80");
  EXPECT_EQ(Data::instance->playerPrincessToken, 1);
}

TEST_F(ExchangeTest, TheFestivalIsRestockedOnlyOnce) {
  // The first round finds the stock at 0 and restocks it to 4. The second sets it to 0 again, but
  // the restocking has been used up, so the stock stays empty and the button is off. The rounds
  // only work in this order.
  for (const int expected : {4, 0}) {
    ReachHome({{"AnnivExchangeCount_2", 0}});
    Open("AnniversaryCardWindow");
    EXPECT_EQ(Prefs::GetInt("AnnivExchangeCount_2"), expected);
    EXPECT_EQ(ButtonOf(Field(window, "AnniversaryCardButtons", 2)).interactable, expected > 0);
  }
}

TEST_F(ExchangeTest, TheStarCardGrowsInPlaceWhicheverTierIsBought) {
  ReachHome({{"playerStarToken", 99}, {"playerStarToken2", 10}});
  PlayerDeckData::AddCardToSecondDeck(2615);
  Open("StarCardWindow");
  // Begins with item 3 to show that the tiers need no order.
  Buy(3);
  EXPECT_TRUE(Field(window, "deck1Rewards", 0).Shown());
  // Its own dialog says what came; a toast would only repeat it over the dialog's foot.
  EXPECT_TRUE(Shows("You received"));
  EXPECT_FALSE(Shows("Received:"));
  for (const int item : {0, 1, 2, 4}) Buy(item);
  EXPECT_FALSE(Field(window, "deck1Rewards", 0).Shown());
  // The sixth step: five purchases above and this one take the card from 2615 to 2621. It has to
  // replace the earlier card in the second deck, so none of the serials in between may be left in
  // a deck.
  Call(window, "OnCardExchangeButtonClicked2", {5});
  EXPECT_THAT(PlayerDeckData::secondDeckCardList(), testing::Contains(2621));
  for (int card = 2615; card <= 2620; ++card) EXPECT_FALSE(PlayerDeckData::IsCardInAnyDeck(card)) << card;
}

TEST_F(ExchangeTest, AStarTierCostsNothingOnceAllAreOwned) {
  Json save = {{"playerStarToken", 50}};
  // The saved tiers count from 1 to 5, while the items bought in the window count from 0.
  for (int tier = 1; tier <= 5; ++tier) save[NumberedKey("StarSeqCard", tier)] = 1;
  ReachHome(save);
  Open("StarCardWindow");
  Buy(0);
  // Neither the tokens nor the stock may change, so no stock key is written.
  EXPECT_EQ(Data::instance->playerStarToken, 50);
  EXPECT_FALSE(Prefs::HasKey("StarExchange_0"));
}

TEST_F(ExchangeTest, TheLuckyBoxPaysEachPrizeOnceAcrossRestarts) {
  constexpr const char* kBox = "HebiYearCardPanel";
  ReachHome({{"player_HebiYearToken", 150}, {"Player_Gold", 0}, {"Player_EXP", 0}, {"Player_Ticket", 0}});
  for (int draw = 0; draw < 3; ++draw) Call(kBox, "DrawGacha");
  ReachHome();
  Call(kBox, "Open");
  // The box has to remember over the restart which prizes it has paid. The totals are those of
  // each prize paid once: 650 gold, 9 gems and 2 tickets, for 150 - 30 = 120 tokens.
  for (int draw = 0; draw < 6; ++draw) Call(kBox, "DrawGacha");
  EXPECT_EQ(Data::instance->playerHebiYearToken, 30);
  EXPECT_EQ(TextOf("StatusBar", "goldText"), "650");
  EXPECT_EQ(TextOf("StatusBar", "expText"), "9");
  EXPECT_EQ(TextOf("StatusBar", "ticketText"), "2");

  Press("CloseResult");
  // An emptied box takes no more draws until it is reset. After the reset drawing is possible
  // again and resetting is not.
  EXPECT_FALSE(CanPress("DrawGacha"));
  Press("OpenResetPanel");
  Press("ResetGacha");
  EXPECT_EQ(Prefs::GetString("ObtainedItems", "unset"), "");
  EXPECT_TRUE(CanPress("DrawGacha"));
  EXPECT_FALSE(CanPress("OpenResetPanel"));
}

TEST_P(Tour, Exchanges) {
  Json save = Cleared({{Tower, 0, Easy}, {Tower, 1, Easy}, {Robot, 0, Easy}, {Star, 0, Easy}});
  save.update({{"playerStarToken", 40}, {"player_HebiYearToken", 40}});
  ReachHome(LateSave(save));
  for (const ExchangeFamily& family : ExchangeFamilies()) {
    Call(family.WindowName(), "OpenWindow");
    Inspect(Format("exchange-{0}", family.stem));
    // The Star window is left open because the steps after the loop go on in it.
    if (family.type != Star) Press("CloseWindow");
  }
  Tap(ButtonOf(Field("StarCardWindow", "StarCardButtons", 0)));
  Inspect("exchange-star-reward");
  Press("CloseRewardDialog");
  // This button is found by its label, so the label has to be in the language of the run.
  Press(Localized("星の結晶", "Star Crystals"));
  Inspect("exchange-star-crystals");
  Call("HebiYearCardPanel", "Open");
  Press("DrawGacha");
  Inspect("lucky-box-prize");
  Press("CloseResult");
  Inspect("lucky-box");
}

}  // namespace
}  // namespace vm
