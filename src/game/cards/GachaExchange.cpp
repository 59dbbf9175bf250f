/*
 * Sells single cards for medals. Each button registers with the manager and passes its card to it
 * when clicked; the manager looks up the price, asks in a shared panel, and on a yes takes the
 * medals, stores the card and refreshes the buttons and both medal counters. The panel serves one
 * card at a time, so its yes button is wired anew at each opening.
 */
#include "game/cards/GachaExchange.h"

#include "game/cards/ShoppingWindow.h"
#include "game/define/Definitions.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/ui/Glossed.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace vm {
namespace {

struct ExchangeItem {
  int cardId, cost;
};
// The price of a card that has no row in the table below.
constexpr int kUsualCost = 50;
constexpr ExchangeItem exchangeItems[] = {{2000, 25}, {2005, 25}, {2201, 25},  {2206, 25},
                                          {2211, 25}, {2400, 25}, {2405, 25},  {2410, 25},
                                          {2600, 25}, {2605, 25}, {3105, 100}, {3115, 100}};

}  // namespace

void GachaExchangeButton::Start() {
  GachaExchangeManager::Instance().RegisterButton(*this);
  node.Child<Text>("amount").SetText(std::to_string(GachaExchangeManager::GetCost(cardId1)));
}

void GachaExchangeButton::UpdateDisplay() {
  CardOwnershipDisplay::UpdateDisplay();
  button.interactable = !OwnsEither();
}

void GachaExchangeButton::OnClick() {
  GachaExchangeManager::Instance().RequestExchange(cardId1, Definitions::Get().Card(cardId1).iconSprite);
}

// The count keeps a button from being listed twice if it registers again.
void GachaExchangeManager::RegisterButton(GachaExchangeButton& button) {
  if (std::ranges::count(registeredButtons, Handle(&button)) == 0) registeredButtons.emplace_back(&button);
}

// Handles that no longer lead to a button are dropped first, because the loop follows each one
// without a test.
void GachaExchangeManager::UpdateAllButtons() {
  std::erase_if(registeredButtons, [](const auto& button) { return !button; });
  for (const auto& button : registeredButtons) button->UpdateDisplay();
}

// Card 3105 costs 100 by its row, while a card without a row, such as 3100, costs 50.
int GachaExchangeManager::GetCost(int cardId) {
  const auto* item = std::ranges::find(exchangeItems, cardId, &ExchangeItem::cardId);
  return item == std::end(exchangeItems) ? kUsualCost : item->cost;
}

void GachaExchangeManager::OpenConfirmPanel(int cardId, int cost, const std::string& icon) {
  confirmPanel.SetActive(true);
  PlaySE(SEName::DecideA);
  confirmImage.SetSprite(icon);
  confirmImage.SetActive(!icon.empty());
  const CardDataSO* card = Definitions::Get().FindCard(cardId);
  confirmPanel.Child<Text>("card-name").SetText(card ? card->Name() : "");
  // With too few medals the button is disabled, and Say then hides it and offers only the close
  // button.
  yesButton.interactable = Data::instance->playerSPGachaToken >= cost;
  if (yesButton.interactable) {
    Say("ガチャメダル {0}枚を消費して\n交換しますか？", "Trade {0} medals for this card?", cost, true);
  } else {
    Say("ガチャメダルが足りません。\n(必要: {0}枚)", "Not enough medals: you need {0}.", cost, true);
  }
  // Without this, the handlers of cards asked about earlier would still be connected and one press
  // would buy them too.
  yesButton.onClick.Clear();
  // The card and cost are captured by value, since the press comes after this function has
  // returned.
  yesButton.onClick.Connect(*this, [=, this] { ExecuteExchange(cardId, cost); });
}

void GachaExchangeManager::Say(std::string_view japanese, std::string_view english, int cost, bool asking) {
  ShowGlossed(confirmText, Format(japanese, cost), Format(english, cost));
  yesButton.SetActive(asking);
  noButton.SetActive(asking);
  closeButton.SetActive(!asking);
}

void GachaExchangeManager::CloseConfirmPanel() {
  confirmPanel.SetActive(false);
  PlaySE(SEName::DecideB);
}

void GachaExchangeManager::ExecuteExchange(int cardId, int cost) {
  Data& data = *Data::instance;
  // The balance is tested again here because this can be called without the panel, and the medals
  // may have changed since it opened.
  if (data.playerSPGachaToken < cost) return;
  data.ChangePlayerSPGachaToken(-cost);
  PlaySE(SEName::CardLevelUp);
  PlayerDeckData::ChangeStorageCardNum(cardId, 1);
  data.RecordCardAsDrawn(cardId);
  data.SendGachaExchange(cardId, cost);
  Log::Info(Format("Exchanged Card {0} for {1} tokens.", cardId, cost));
  // The new card may lock its own button, so this has to follow the change to storage.
  UpdateAllButtons();
  gachaListWindow->UpdateTokenText();
  Find<ShoppingWindow>("ShoppingWindow")->UpdateTokenText();
  Say("交換しました。", "The card is yours.", cost, false);
}

}  // namespace vm
