/*
 * Trades stored cards for gold: lists the sellable kinds, lets one be selected and sells its
 * copies. SelectCard and DeselectCard switch the sell button together with the shelf's selection,
 * and both UpdateUI and CloseWindow begin by dropping that selection. SellCard changes the gold
 * and the stored count, then refreshes the texts that show them.
 */
#include "game/cards/CardSellWindow.h"

#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/ui/StatusBar.h"
#include "platform/Format.h"

namespace vm {

void CardSellWindow::CloseWindow() {
  DeselectCard();
  node.SetActive(false);
}

void CardSellWindow::UpdateUI() {
  DeselectCard();
  node.SetActive(true);
  CardList kinds = StoredKinds();
  std::erase_if(kinds, [](const CardDataSO* card) { return !card->sellable; });
  ListInStorage(std::move(kinds));
  UpdateStorageText();
  OnChangePlayerGold();
}

void CardSellWindow::SelectCard(Card& targetCard) {
  const int index = storage.IndexOf(targetCard);
  // A card from outside the storage shelf gives -1 and leaves the selection alone.
  if (index < 0) return;
  storage.Select(index);
  CardSellButton.interactable = true;
  sellPriceText.SetText(Grouped(targetCard.sellPrice));
  PlaySE(SEName::DecideA);
}

void CardSellWindow::DeselectCard() {
  storage.Deselect();
  CardSellButton.interactable = false;
}

void CardSellWindow::SellSelectedCard() {
  const CardDataSO* card = storage.Selected();
  if (!card) return;
  if (PlayerDeckData::HasCard(card->serialNum, 1)) SellCard(*card);
  // With two copies, one is left and the selection stays for the next sale. With one, none is
  // left, so UpdateUI drops the selection and lists the kinds anew.
  if (PlayerDeckData::HasCard(card->serialNum, 1)) return AlignStorageList();
  UpdateUI();
  CloseDisplay();
}

void CardSellWindow::SellCard(const CardDataSO& card) {
  Data::instance->ChangePlayerGold(card.sellPrice);
  PlayerDeckData::ChangeStorageCardNum(card.serialNum, -1);
  Data::instance->CountUpCardSale();
  UpdateStorageText();
  PlaySE(SEName::Gold);
  OnChangePlayerGold();
}

void CardSellWindow::OnChangePlayerGold() { StatusBar::Instance().UpdateGoldText(); }

}  // namespace vm
