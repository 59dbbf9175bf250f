/*
 * Opening the window and clicking a card reach UpdateUI and SelectCard through the private
 * overrides, while a sale starts from SellSelectedCard.
 */
#pragma once

#include "game/cards/StorageWindow.h"

namespace vm {

/// Sells spare cards for gold, a copy at a time.
class CardSellWindow : public StorageWindow {
 public:
  CardSellWindow() : StorageWindow({.tween = false, .backPanel = false}, {"強度", "Force"}) {}

  void CloseWindow() override;
  void UpdateUI();
  void SelectCard(Card& targetCard);
  void DeselectCard();
  void SellSelectedCard();
  static void OnChangePlayerGold();
  OPERATIONS(StorageWindow, UpdateUI, DeselectCard, SellSelectedCard, OnChangePlayerGold);

 private:
  void OnOpen() override { UpdateUI(); }
  void OnCardClick(Card& card) override { SelectCard(card); }
  // Takes a copy without checking that there is one, so the caller has to check first, as
  // SellSelectedCard does.
  void SellCard(const CardDataSO& card);

  Node& CardSellButton = Ref("CardSellButton");
  Node& CardSelectButton = Ref("CardSelectButton");
  Far<> goldText = FarRef("goldText");
  Text& sellPriceText = Ref<Text>("sellPriceText");
};

}  // namespace vm
