/*
 * Runs a small shop on the home screen that sells tickets and mana cards for gold or gems. Init
 * draws the offers, and Open shows them without drawing again. Slot, button and deal share one
 * index: dailyItems only tells whether the deal at that place is on sale. PurchaseItem checks the
 * funds, changes the player's data and reports the outcome in the dialog.
 */
#include "game/cards/TreasureShopWindow.h"

#include "game/define/Definitions.h"
#include "game/state/Data.h"
#include "game/ui/Glossed.h"
#include "game/ui/StatusBar.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace vm {
namespace {

// A deal has a price in gold or in gems, never both, and gives either tickets or one card. Other
// code here relies on that.
struct Deal {
  std::string_view description, bought;
  int gold = 0, gems = 0;
  int tickets = 0, card = 0;

  std::string Picture() const { return card ? Definitions::Get().Card(card).iconSprite : "ticket:dusk"; }
  // Gives "Ticket ×2" for the second deal; a card always counts as one.
  std::string EnglishName() const {
    return Format("{0} ×{1}", card ? Definitions::Get().Card(card).cardName_EN : "Ticket",
                  card ? 1 : tickets);
  }
};

// The order matters: DrawDailyItems takes the first two as the ticket deals and the next three as
// the mana cards.
constexpr Deal kDeals[] = {
    {.description = "チケット 1枚", .bought = "ガチャ券を1枚購入しました！", .gold = 1000, .tickets = 1},
    {.description = "チケット 2枚", .bought = "ガチャ券を2枚購入しました！", .gems = 10, .tickets = 2},
    {.description = "紫マナ(小) 1枚", .bought = "紫マナ(小) 1枚を購入しました！", .gems = 5, .card = 1986},
    {.description = "青マナ(小) 1枚", .bought = "青マナ(小) 1枚を購入しました！", .gems = 5, .card = 1987},
    {.description = "緑マナ(小) 1枚", .bought = "緑マナ(小) 1枚を購入しました！", .gems = 5, .card = 1988},
};

/// The shop's own chance, so that loading the home scene takes nothing from the game's generator.
struct ShopDice {
  int Roll(int sides) { return static_cast<int>(Noise(seed, rolls++) * static_cast<float>(sides)); }

  // A seed from the options wins over the clock.
  uint32_t seed = Device::Current().Options().seed.value_or(Clock::UtcNow().UnixSeconds());
  uint32_t rolls = 0;
};

}  // namespace

void TreasureShopWindow::Init(HomeShell&) {
  DrawDailyItems();
  CloseDialog();
  Close();
}

void TreasureShopWindow::DrawDailyItems() {
  auto& dice = Device::Current().Single<ShopDice>();
  // Starts from the full set, so a new draw brings back what the last one withheld.
  dailyItems = {1, 2, 3, 4, 5};
  // One of the two ticket deals and one of the three mana cards stay in the back room.
  dailyItems[dice.Roll(2)] = 0;
  // The offset skips the ticket slots. Rolls of 1 and 0 leave {1, 0, 0, 4, 5}, which is three
  // deals on sale.
  dailyItems[2 + dice.Roll(3)] = 0;
}

void TreasureShopWindow::Open() {
  shopWindow.SetActive(true);
  UpdateItemDisplay();
}

// Counts offers from 1, as dailyItems does, while PurchaseItem takes a slot from 0.
std::string TreasureShopWindow::GetItemDescription(int offer) {
  return std::string(offer >= 1 && offer <= std::ssize(kDeals) ? kDeals[offer - 1].description
                                                               : "不明なアイテム");
}

void TreasureShopWindow::UpdateItemDisplay() {
  for (size_t slot = 0; slot < dailyItems.size(); ++slot) {
    Button& button = *itemButtons.at(slot);
    button.SetActive(dailyItems[slot] != 0);
    if (!button.Active()) continue;
    // An offer that isn't 0 is always slot + 1, so the slot finds the same deal.
    const Deal& deal = kDeals[slot];
    ShowGlossed(*itemTexts.at(slot), deal.description, deal.EnglishName());
    button.Child<Image>("picture").SetSprite(deal.Picture());
    button.Child<Image>("currency").SetSprite(deal.gold ? "two-coins:gold" : "cut-diamond:tide");
    // One of the two is 0, so the sum is the price in whichever currency applies.
    button.Child<Text>("price").SetText(Grouped(deal.gold + deal.gems));
  }
}

void TreasureShopWindow::PurchaseItem(int index) {
  if (index < 0 || index >= std::ssize(dailyItems)) return Log::Info("不正なアイテム選択です。");
  // A withheld slot has no button on show, and a call for it does nothing.
  if (dailyItems[index] == 0) return;
  Data& data = *Data::instance;
  const Deal& deal = kDeals[index];
  if (deal.gold && data.playerGold < deal.gold)
    return Say("ゴールドが不足しています。", "Not enough gold.", "two-coins:steel");
  if (deal.gems && data.playerEXP < deal.gems)
    return Say("ジェムが不足しています。", "Not enough gems.", "cut-diamond:steel");
  // Payment starts only after both checks, so a refused purchase changes nothing and leaves the
  // shop open.
  if (deal.gold) data.ChangePlayerGold(-deal.gold);
  if (deal.gems) data.ChangePlayerEXP(-deal.gems);
  if (deal.tickets) data.ChangePlayerTicket(deal.tickets);
  if (deal.card) PlayerDeckData::ChangeStorageCardNum(deal.card, 1);
  StatusBar::Instance().UpdateWallet();
  Say(deal.bought, "Bought: " + deal.EnglishName(), deal.Picture());
  Close();
}

void TreasureShopWindow::Say(std::string_view japanese, std::string_view english, std::string_view picture) {
  dialog.SetActive(true);
  dialog.Child<Image>("picture").SetSprite(picture);
  ShowGlossed(dialog.Child<Text>("message"), japanese, english);
}

}  // namespace vm
