/*
 * Runs one pack entry on the shop's shelf, from its look and price to the press that buys it. Init
 * ties the entry to its window and pack, and must come before the other methods, which read both.
 * Whether the button can be pressed is worked out again by CheckPrice or CheckPriceQuietly, while
 * the purchase itself is left to ShoppingWindow::BuyItem. Packs of type AD have no price and
 * follow a cooldown that the entry polls by itself. RetryGachaButton repeats a press through the
 * same ObtainButton path.
 */
#include "game/cards/ShoppingItem.h"

#include "game/cards/GachaListWindow.h"
#include "game/cards/PackDraw.h"
#include "game/cards/ShoppingWindow.h"
#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace vm {
namespace {

using enum CardPackType;

// The table below is indexed with the number of the pack's type, so a new type needs its own entry
// in the same position, or the lookup reads past the end.
struct PackLook {
  std::string_view plate, currency;
};
// By `CardPackType`.
constexpr PackLook kLooks[] = {{"pack-ember", "two-coins:gold"},
                               {"pack-leaf", ""},
                               {"pack-legend", "ticket:dusk"},
                               {"pack-dusk", "ticket:rose"},
                               {"pack-tide", "ticket:dusk"}};

}  // namespace

void ShoppingItem::Init(ShoppingWindow& window, const CardPackSO& pack, GachaListWindow* listWindow) {
  shoppingWindow = &window;
  cardpackData = &pack;
  gachaListWindow = listWindow;
  price = pack.price;
  // From here on `Ticketprice` is the cost in whichever ticket TicketsFor counts for this pack, so
  // the two can be compared directly.
  Ticketprice = pack.type == Ticket2 ? pack.SPTicketPrice : pack.Ticketprice;
  Image.SetSprite(kLooks[static_cast<int>(pack.type)].plate);
  iconImage.SetSprite(pack.packIcon);
  node.Child<Text>("about").SetText(pack.Explain());
  node.Child("medal").SetActive(IsTicketPack(pack));
  ShowPrice();
  UpdateLevels();
  UpdateSpecialImage();
}

void ShoppingItem::ShowPrice() {
  node.Child<vm::Image>("currency").SetSprite(kLooks[static_cast<int>(cardpackData->type)].currency);
  priceText.SetText(Grouped(price));
  priceText.SetActive(cardpackData->type == Normal);
  ticketpriceText.SetText(Grouped(Ticketprice));
  ticketpriceText.SetActive(IsTicketPack(*cardpackData));
  obtainText.SetActive(cardpackData->type != AD);
}

void ShoppingItem::UpdateLevels() {
  if (!IsTicketPack(*cardpackData)) {
    // A negative count means that no further level is left, and shows as "Max Lv".
    const int left = Data::instance->GetNextShopLevel(cardpackData->type);
    currentLvText.SetText(Format("Lv{0}", Data::instance->GetShopLevel(cardpackData->type)));
    nextLvUpText.SetText(left < 0 ? "Max Lv"
                                  : Format(Localized("Lvアップまで  <color=red>{0}パック</color>",
                                                     "<color=red>{0}</color> packs left"),
                                           left));
  }
  // The free offer takes the place of the pack's name until it is spent. BuyItem calls this method
  // again after payment, which brings the name back.
  nameText.SetText(HasFreeDraw(*cardpackData)
                       ? Localized("　<color=#ff00ff>0</color>枚で1枚引く(初回無料)",
                                   " 　<color=#ff00ff>0</color>Ticket1Card(First Free) ")
                       : cardpackData->Name());
}

bool ShoppingItem::Recommended() const {
  const Data& data = *Data::instance;
  switch (cardpackData->type) {
    case Ticket2:
      return data.playerSPTicket > 0;
    case Ticket:
      // More than 4 means that 5 tickets are the least that light the mark.
      return data.shopTicketCount == 0 && data.playerTicket > 4;
    case Normal:
      return data.GetShopBuyLevel() < kPackLevelCount && data.playerGold >= 500;
    default:
      return false;
  }
}

void ShoppingItem::UpdateSpecialImage() { specialImage.SetActive(Recommended()); }

bool ShoppingItem::Affordable() const {
  // Gold is compared on its own because TicketsFor would answer with a ticket balance for a Normal
  // pack too.
  if (cardpackData->type == Normal) return Data::instance->playerGold >= price;
  return TicketsFor(*cardpackData) >= Ticketprice ||
         (cardpackData->type == Ticket2 && HasFreeDraw(*cardpackData));
}

void ShoppingItem::CheckPrice() {
  CheckPriceQuietly();
  // The buttons are refreshed by now. The dialog is closed and the event sent only for a pack the
  // player can pay for.
  if (cardpackData->type == AD || !Affordable()) return;
  shoppingWindow->CloseDialogAfterDelay();
  if (cardpackData->type == Normal) {
    Data::instance->SendCoinGacha();
  } else {
    Data::instance->SendLegendGacha();
  }
}

void ShoppingItem::CheckPriceQuietly() {
  // Cleared first so that repeated checks don't stack up handlers that each open the dialog.
  obtainButton.onClick.Clear();
  if (cardpackData->type == AD) return CheckCooldown();
  obtainButton.interactable = true;
  if (cardpackData->type != Normal) return;
  // BuyItem refuses a Normal pack without a message when gold is short, so the dialog has to come
  // from this handler.
  if (!Affordable())
    obtainButton.onClick.Connect(*this, [this] { shoppingWindow->ShowResourceDialog(true, 0); });
  countDownTimer.Reset();
}

void ShoppingItem::CheckCooldown() {
  const Data& data = *Data::instance;
  const bool available = data.IsOpenShopAdCardPack();
  obtainButton.interactable = available;
  CoolDown.SetActive(!available);
  adPreparingObtainText.SetActive(available);
  // The countdown ends at the last use plus the interval, the moment from which the pack is due
  // again.
  if (!available)
    countDownTimer.SetUpdateTimer(data.LastTimeShopAdCardPack().AddSeconds(Data::IntervalSecShopAdCardPack));
  // Drops the check still waiting, so a call from outside replaces the polling chain instead of
  // starting a second one.
  nextCheck.Kill();
  nextCheck = After(0.1f, [this] { CheckCooldown(); });
}

void ShoppingItem::ObtainButton() {
  if (!shoppingWindow) return Log::Error("shoppingWindowが割り当てられていません。");
  if (cardpackData->type != AD) {
    shoppingWindow->BuyItem(this);
    return UpdateSpecialImage();
  }
  // The cooldown is tested again at the press, as the button's state can be a tenth of a second
  // old. ShowShopAdCardPack runs only if BuyItem gave the cards.
  if (Data::instance->IsOpenShopAdCardPack() && shoppingWindow->BuyItem(this))
    Data::instance->ShowShopAdCardPack();
  CheckPrice();
}

void ShoppingItem::OnPercentButtonClicked() {
  if (!gachaListWindow) return Log::Warning("GachaListWindowが設定されていません。");
  gachaListWindow->OpenGachaList(cardpackData->type);
}

void RetryGachaButton::Start() {
  retryButton.onClick.Connect(*this, [this] { OnRetry(); });
  // An item may have been set before Start runs, and then the button stays visible.
  if (!lastItem) node.SetActive(false);
}

void RetryGachaButton::SetLastItem(ShoppingItem& item) {
  lastItem = &item;
  node.SetActive(true);
}

void RetryGachaButton::OnRetry() {
  if (lastItem) lastItem->ObtainButton();
}

}  // namespace vm
