/*
 * Declares the medal exchange: a button for each card on offer and the one manager that prices,
 * confirms and carries out a trade. The buttons reuse the ownership display of the summon list and
 * add a price and a click. The manager is found by name, and keeps handles to the buttons so that
 * a trade can refresh them all.
 */
#pragma once

#include "game/cards/GachaListWindow.h"

namespace vm {

/// One card of the medal exchange. It locks once the card or its evolved form is owned.
class GachaExchangeButton : public CardOwnershipDisplay {
 public:
  // The mark that the base class shows for an owned card is here the lock.
  GachaExchangeButton() : CardOwnershipDisplay("lockObject") {}

  void UpdateDisplay() override;
  void OnClick();
  OPERATIONS(CardOwnershipDisplay, OnClick);

 private:
  void Start() override;

  Button& button = Ref<Button>("button");
};

/// Trades medals for a chosen card, after asking.
class GachaExchangeManager : public Component {
 public:
  static GachaExchangeManager& Instance() { return *Find<GachaExchangeManager>("GachaExchangeManager"); }

  void RegisterButton(GachaExchangeButton& button);
  void UpdateAllButtons();
  static int GetCost(int cardId);
  // The price comes from the table, so a caller cannot pick its own by this way.
  void RequestExchange(int cardId, const std::string& icon) {
    OpenConfirmPanel(cardId, GetCost(cardId), icon);
  }
  void OpenConfirmPanel(int cardId, int cost, const std::string& icon);
  void CloseConfirmPanel();
  void ExecuteExchange(int cardId, int cost);
  OPERATIONS(Component, UpdateAllButtons, GetCost, RequestExchange, OpenConfirmPanel, CloseConfirmPanel,
             ExecuteExchange);

 private:
  void Say(std::string_view japanese, std::string_view english, int cost, bool asking);

  Node& confirmPanel = Ref("confirmPanel");
  Image& confirmImage = Ref<Image>("confirmImage");
  Text& confirmText = Ref<Text>("confirmText");
  Button& yesButton = Ref<Button>("yesButton");
  Button& noButton = Ref<Button>("noButton");
  Button& closeButton = Ref<Button>("closeButton");
  Link<GachaListWindow> gachaListWindow = Linked<GachaListWindow>("gachaListWindow");
  // Handles rather than plain pointers, so a button that has gone can be noticed and dropped.
  std::vector<Handle<GachaExchangeButton>> registeredButtons;
};

}  // namespace vm
