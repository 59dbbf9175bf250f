/*
 * Runs a shop window that trades tokens for goods and gold for tokens, driven by one table row.
 * The constructor turns each item list into a shelf, Start wires the buttons to Exchange, and
 * OpenWindow builds the goods once, then reloads stock, prices, locks and totals. An exchange
 * checks first, then pays, grants and lowers the stock through SetStock, which keeps memory, save
 * and button in step. Subclasses can replace the CanGrant check and the granting step.
 */
#include "game/events/exchange/ExchangeWindow.h"

#include "game/events/Tales.h"
#include "game/events/exchange/GoodsView.h"
#include "game/state/Data.h"
#include "game/ui/EffectExplainDisplay.h"
#include "game/ui/Gift.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

/// What differs between a window's first list and its second.
struct ShelfWords {
  std::string_view tokenField, refusal, receipt;
};

// Indexed by the shelf's position, so two lists are the limit. The refusal covers both a lack of
// tokens and an empty stock, and the receipt takes the item's number counted from one.
constexpr ShelfWords kShelfWords[] = {
    {"tokenText", "トークンが足りないか、交換回数が残っていません。", "Card exchanged for card type {0}"},
    {"tokenText2", "トークン2が足りないか、交換回数が残っていません。",
     "Token2 Card exchanged for card type {0}"},
};

// Words the note on a lock. A stage that lacks the level reads as not in stock; otherwise the
// stage is named, with its level on a second line unless that is Easy.
std::string WhatOpens(const Milestone& milestone) {
  const StageSO& stage = Data::Stages(milestone.type).at(milestone.stage);
  if (!stage.GetStageLevel(milestone.level)) return Localized("入荷未定", "Not in stock");
  std::string name = stage.Name();
  if (milestone.level != StageLevel::Easy) name += "\n" + GetStageLevelText(milestone.level);
  return Format(Localized("<color=gold>{0}</color>\nクリアで解放", "Clear\n<color=gold>{0}</color>"), name);
}

}  // namespace

// Only the stock decides whether the button can be pressed. With stock but too few tokens it stays
// active, and Exchange refuses the press.
void ExchangeButton::SetButtonState(int tokensRequired, int exchangeCount) {
  tokensRequiredText.SetText(Format("{0}", tokensRequired));
  exchangeCountText.SetText(Format("{0}", exchangeCount));
  button.interactable = exchangeCount > 0;
}

// sale reads row because it is declared before family and so is initialised first. family in turn
// has to stay ahead of TokenBuyButton and tokenPriceButton, whose initialisers read it.
ExchangeWindow::ExchangeWindow(const ExchangeFamily* row)
    : sale(row->lists.front().token, row->gold.indexKey, row->gold.prices), family(*row) {
  for (const ExchangeList& list : family.lists) {
    // shelves.size() counts the shelves made so far, so the first list gets tokenText and the
    // second tokenText2.
    Shelf shelf{list, Refs<ExchangeButton>(list.buttonsField),
                Ref<Text>(kShelfWords[shelves.size()].tokenField)};
    if (shelf.buttons.size() != list.items.size()) Fail("each item needs exactly one button");
    // The table's stock is the value that LoadExchangeCounts falls back on when none is saved.
    for (const ExchangeItem& item : list.items) shelf.exchangeCounts.push_back(item.initialStock);
    shelves.push_back(std::move(shelf));
  }
  for (int image = family.locks.firstImage; const int flag : family.locks.flags)
    locks.push_back({Ref(NumberedKey("lockImage", image++)), CardFlagOf(family.locks.family, flag)});
}

void ExchangeWindow::Start() {
  for (int s = 0; s < std::ssize(shelves); ++s) {
    for (int i = 0; i < std::ssize(shelves[s].buttons); ++i) {
      // The indices are captured by value, since the loop variables are gone by the time of a
      // click.
      shelves[s].buttons[i]->button.onClick.Connect(*this, [=, this] { Exchange(s, i); });
    }
  }
}

void ExchangeWindow::OpenWindow() {
  node.SetActive(true);
  // explanation is null until Furnish has run, so goods and lock notes are made once and don't
  // pile up at each opening.
  if (!explanation) Furnish();
  LoadExchangeCounts();
  // The index is loaded before ShowGoldOffer, which shows the price that goes with it.
  if (TokenBuyButton) sale.LoadTokenBuyCostIndex(family.gold.lastPriceReturns);
  ShowGoldOffer();
  CheckCard();
  UpdateTokenText();
  PlaySE(SEName::DecideA);
}

void ExchangeWindow::CloseWindow() {
  PlaySE(SEName::DecideB);
  node.SetActive(false);
  onClosed.Emit();
}

void ExchangeWindow::Furnish() {
  for (const Shelf& shelf : shelves) {
    for (size_t i = 0; i < shelf.buttons.size(); ++i) {
      Node& cell = shelf.buttons[i]->node;
      cell.Child<Image>("token").SetSprite(InfoOf(shelf.list.token).sprite);
      ShowGoods(cell.Child("goods"), shelf.list.items[i].goods, this);
    }
  }
  for (const Lock& lock : locks) {
    Prefab("goods-lock-note")
        .Instantiate(lock.image)
        .Child<Text>("label")
        .SetText(WhatOpens(lock.flag.earnedBy));
  }
  explanation = &Prefab("goods-explanation").Instantiate<EffectExplainDisplay>(node);
  explanation->Init();
}

// Stock is read again at each opening because Tower and Princess save under the same keys: an
// exchange at one counter lowers the stock at the other.
void ExchangeWindow::LoadExchangeCounts() {
  for (Shelf& shelf : shelves) {
    for (int i = 0; int& count : shelf.exchangeCounts) {
      count = Prefs::GetInt(NumberedKey(shelf.list.stockKeyPrefix, i), count);
      UpdateCardExchangeButton(shelf, i++);
    }
  }
}

void ExchangeWindow::CheckCard() {
  // Flags are written before the locks are read, so a flag written now lifts its image in this
  // same opening. The presence of the key counts, not its value.
  if (family.locks.writtenAtOpening) WriteCardFlags(family.locks.family);
  if (family.type == StageType::Tower) Prefs::Flush();
  for (const Lock& lock : locks) lock.image.SetActive(!Prefs::HasKey(lock.flag.key));
}

// Nothing is taken until tokens, stock and CanGrant have all passed. Tower's second item costs 20:
// a player with 45 tokens and 3 in stock is left with 25 and 2. An item index out of range throws
// in items.at, before payment.
void ExchangeWindow::Exchange(int shelfIndex, int index) {
  Shelf& shelf = shelves[shelfIndex];
  const ExchangeItem& item = shelf.list.items.at(index);
  const bool canPay = Data::instance->TokenCount(shelf.list.token) >= item.requiredTokens;
  if (!canPay || shelf.exchangeCounts[index] < 1 || !CanGrant(item.goods)) {
    Log::Info(kShelfWords[shelfIndex].refusal);
    return PlaySE(SEName::DecideB);
  }
  Data::instance->ChangeToken(shelf.list.token, -item.requiredTokens);
  AddCardToDeck(shelfIndex, index);
  Log::Info(Format(kShelfWords[shelfIndex].receipt, index + 1));
  // Totals are redrawn after the grant, as goods such as a star crystal can raise a token count
  // too.
  UpdateTokenText();
  SetStock(shelf, index, shelf.exchangeCounts[index] - 1);
  PlaySE(SEName::Gold);
  Animate().Play(shelf.buttons[index]->node.Child("goods"), "pop");
  if (!family.tale.empty()) TellTale(family.tale);
}

void ExchangeWindow::AddCardToDeck(int shelfIndex, int index) {
  const Goods& goods = shelves[shelfIndex].list.items[index].goods;
  goods.Grant();
  // A card goes to the storage, out of sight.
  if (goods.kind == Goods::Kind::Card)
    SayCardsAdded({goods.number});
  else
    SayReceived(goods.Name());
}

void ExchangeWindow::SetStock(Shelf& shelf, int index, int count) {
  shelf.exchangeCounts[index] = count;
  Prefs::SaveInt(NumberedKey(shelf.list.stockKeyPrefix, index), count);
  UpdateCardExchangeButton(shelf, index);
}

void ExchangeWindow::UpdateCardExchangeButton(const Shelf& shelf, int index) {
  shelf.buttons[index]->SetButtonState(shelf.list.items[index].requiredTokens, shelf.exchangeCounts[index]);
}

void ExchangeWindow::UpdateTokenText() {
  for (const Shelf& shelf : shelves)
    shelf.tokenText.SetText(Grouped(Data::instance->TokenCount(shelf.list.token)));
}

void ExchangeWindow::OnTokenBuyButtonClicked() {
  if (!TokenBuyButton || !sale.Buy()) return;
  UpdateTokenText();
  ShowGoldOffer();
}

void ExchangeWindow::ShowGoldOffer() {
  if (buyGoldText) buyGoldText->SetText(sale.PriceText());
  CheckGoldPrice();
}

void ExchangeWindow::CheckGoldPrice() {
  if (!TokenBuyButton) return;
  // Where the last price returns, a missing price means a bad index, so it is logged and the
  // button keeps its state. Where the offer sells out, a missing price is an ordinary state and
  // CanAfford decides.
  if (family.gold.lastPriceReturns) {
    if (!sale.Price()) {
      return Log::Error(Format("tokenBuyCostIndex is out of range: {0}. TokenBuyCosts Length: {1}",
                               sale.tokenBuyCostIndex, sale.TokenBuyCosts.size()));
    }
    Log::Info(Format("Checking gold price. PlayerGold: {0}, RequiredGold: {1}", Data::instance->playerGold,
                     *sale.Price()));
  }
  TokenBuyButton->interactable = sale.CanAfford();
}

void ExchangeWindow::CheckTokenPrice() {
  tokenPriceButton.interactable =
      sale.Price() && Data::instance->TokenCount(family.lists.front().token) >= *sale.Price();
}

// explanation is set by now: the cards that call this are made in Furnish, which creates it before
// returning.
void ExchangeWindow::OnCardDown(Card& card) { explanation->ShowExplains(card.effects, Card::CharaID_None); }

void ExchangeWindow::OnCardUp(Card&) { explanation->HideExplains(); }

void AnniversaryCardWindow::Start() {
  RestockOnce();
  ExchangeWindow::Start();
}

// Puts all five items back to 4, whatever was left. The flag is saved last, so a restock that is
// cut short runs again at the next start.
void AnniversaryCardWindow::RestockOnce() {
  if (Prefs::HasKey(RevivalResetFlagKey)) return Log::Info("復刻イベント：すでに初期化済みです");
  Shelf& shelf = shelves.front();
  for (int i = 0; const ExchangeItem& item : shelf.list.items) SetStock(shelf, i++, item.initialStock);
  sale.TokenBuyCosts = GenerateTokenBuyCosts(100, 50, 5);
  Prefs::SaveInt(RevivalResetFlagKey, 1);
  Log::Info("復刻イベント：初期化を実行しました");
}

}  // namespace vm
