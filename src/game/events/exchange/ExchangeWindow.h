#pragma once

#include "engine/widgets/Button.h"
#include "game/events/CardFlags.h"
#include "game/events/exchange/ExchangeFamily.h"
#include "game/services/SoundManager.h"
#include "game/ui/Card.h"

namespace vm {

class EffectExplainDisplay;

/// One item of a token exchange.
class ExchangeButton : public Component {
 public:
  void SetButtonState(int tokensRequired, int exchangeCount);
  OPERATIONS(Component, SetButtonState);

  Button& button = Ref<Button>("button");

 private:
  Text& tokensRequiredText = Ref<Text>("tokensRequiredText");
  Text& exchangeCountText = Ref<Text>("exchangeCountText");
};

/// An event's shop: goods for its token, and the token for gold. It has no owner, and shows at once.
class ExchangeWindow : public Component, private CardHost {
 public:
  explicit ExchangeWindow(const ExchangeFamily* family);

  void OpenWindow();
  void CloseWindow();
  void OnCardExchangeButtonClicked(int index) { Exchange(0, index); }
  void OnTokenBuyButtonClicked();
  void UpdateTokenText();
  void CheckGoldPrice();
  /// Scenes know it by the family's name: `CheckTowerPrice`.
  void CheckTokenPrice();
  void ObtainButton() { PlaySE(SEName::Gold); }
  OPERATIONS(Component, OpenWindow, CloseWindow, OnCardExchangeButtonClicked, OnTokenBuyButtonClicked,
             UpdateTokenText, CheckGoldPrice, ObtainButton);

  Signal<> onClosed;

 protected:
  /// One list of items, as the window shows it.
  struct Shelf {
    const ExchangeList& list;
    std::vector<ExchangeButton*> buttons;
    Text& tokenText;
    std::vector<int> exchangeCounts;
  };

  void Start() override;
  void Exchange(int shelfIndex, int index);
  virtual bool CanGrant(const Goods&) const { return true; }
  /// Grants an item and says in a toast what came; a window that shows it in a dialog says no more.
  virtual void AddCardToDeck(int shelfIndex, int index);
  static void SetStock(Shelf& shelf, int index, int count);

  std::vector<Shelf> shelves;
  TokenSale sale;

 private:
  struct Lock {
    Node& image;
    CardFlag flag;
  };

  void Furnish();
  void LoadExchangeCounts();
  void CheckCard();
  void ShowGoldOffer();
  static void UpdateCardExchangeButton(const Shelf& shelf, int index);
  void OnCardDown(Card& card) override;
  void OnCardUp(Card&) override;
  void OnCardCancel(Card& card) override { OnCardUp(card); }

  const ExchangeFamily& family;
  std::vector<Lock> locks;
  Button* TokenBuyButton = OptionalRef<Button>(family.gold.buttonField);
  Text* buyGoldText = OptionalRef<Text>("buyGoldText");
  Button& tokenPriceButton = Ref<Button>(family.ButtonName());
  EffectExplainDisplay* explanation = nullptr;  // Made with the goods, at the first opening.
};

/// The festival's exchange, which was restocked once when the festival came back.
class AnniversaryCardWindow : public ExchangeWindow {
 public:
  static constexpr std::string_view RevivalResetFlagKey = "RyumiEvent";

  using ExchangeWindow::ExchangeWindow;

 private:
  void Start() override;
  void RestockOnce();
};

}  // namespace vm
