#pragma once

#include "game/events/exchange/ExchangeWindow.h"

namespace vm {

/// The star exchange: two lists, a card that grows a tier at a time, and a dialog for every grant.
class StarCardWindow : public ExchangeWindow {
 public:
  using ExchangeWindow::ExchangeWindow;

  void OnCardExchangeButtonClicked2(int index) { Exchange(1, index); }
  /// Grants the next tier and returns its number, 1 to 5, or -1 when all are obtained.
  int AddStarCardSequential();
  void OpenRewardDialog(Node& rewardObj, const std::string& text);
  void CloseRewardDialog();
  void ShowShelf(int index) { ShowOnly(shelfPages, index); }
  OPERATIONS(ExchangeWindow, OnCardExchangeButtonClicked2, AddStarCardSequential, CloseRewardDialog,
             ShowShelf);

 private:
  bool CanGrant(const Goods& goods) const override;
  void AddCardToDeck(int shelfIndex, int index) override;
  void ShowReward(int shelfIndex, int index);

  NodeList shelfPages = Refs("shelfPages");
  Node& rewardDialogPanel = Ref("rewardDialogPanel");
  Text& rewardDialogText = Ref<Text>("rewardDialogText");
  NodeList deck1Rewards = Refs("deck1Rewards");
  NodeList deck2Rewards = Refs("deck2Rewards");
  Node* activeRewardObject = nullptr;
};

}  // namespace vm
