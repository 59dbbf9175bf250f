/*
 * Runs a prize panel that spends an event's token on draws and sells the same token for gold. Its
 * state is the list of prizes still in the box, the list of those already drawn, a step counter,
 * and a TokenSale that holds the rising price. The Update methods carry that state over to texts,
 * images and buttons, so a change to it stays unseen until the matching update runs. Resetting
 * goes through a confirmation panel, and results appear on a panel of their own.
 */
#pragma once

#include "engine/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/events/exchange/TokenSale.h"
#include "game/ui/HomeShell.h"

namespace vm {

/// The shrine's lucky box: eight prizes drawn without putting back, and a refill once the jackpot is out.
class HebiYearCardPanel : public Component, public HomePart {
 public:
  static constexpr int TokenRequirement = 15;

  void Init(HomeShell& owner) override;
  void Open();
  void Close();

  void DrawGacha();
  /// Picks a prize of the box and pays it. Returns its place in the box, or -1 when the box is empty.
  int GetGachaResultIndex();
  void ResetGacha();
  // Opens the confirmation and leaves the box as it is.
  void ChackReset() { OpenResetPanel(); }
  void OpenResetPanel() { resetConfirmationPanel.SetActive(true); }
  void CloseResetPanel() { resetConfirmationPanel.SetActive(false); }

  void OpenResult(const std::string& result);
  void CloseResult() { resultPanel.SetActive(false); }
  static int GetResultImageIndex(const std::string& result);
  void ShowGachaResult(int index) { UpdateResultImage(index); }
  void UpdateResultImage(int index);
  // Passes -1, an index that belongs to no image.
  void ClearResultImages() { ShowOnly(resultImages, -1); }
  void OnGachaResult(const std::string& result);

  void OnTokenBuyButtonClicked();
  void DeductGold(int amount);
  void AddHebiYearToken(int amount);
  void RemoveHebiYearToken(int amount);

  void UpdateItemImages();
  void UpdateTokenText();
  // Once the price list is used up this shows the sale's sold-out wording instead of a number.
  void UpdateBuyGoldText() { buyGoldText.SetText(sale.PriceText()); }
  void UpdateGachaStepText();
  void UpdateEXPText();
  // Looks at payment alone, while ChackDrawButton also wants a prize left in the box. Both write
  // the same flag, so the later call decides.
  void UpdateDrawButtonInteractable() { drawButton.interactable = CanPay(); }
  void ChackDrawButton() { drawButton.interactable = !availableItems.empty() && CanPay(); }
  void CheckReset();
  void CheckGoldPrice();

  void LoadData();
  void SaveData();
  void LoadItems();
  void SaveItem(const std::string& item);
  // Leaves lastPriceReturns at false, so a used-up list stays used up: with 100 prices, a stored
  // index of 100 gives no price.
  void LoadTokenBuyCostIndex() { sale.LoadTokenBuyCostIndex(); }
  void SaveTokenBuyCostIndex() { sale.SaveTokenBuyCostIndex(); }
  OPERATIONS(Component, Open, Close, DrawGacha, GetGachaResultIndex, ResetGacha, ChackReset, OpenResetPanel,
             CloseResetPanel, OpenResult, CloseResult, GetResultImageIndex, ShowGachaResult,
             UpdateResultImage, ClearResultImages, OnGachaResult, OnTokenBuyButtonClicked, DeductGold,
             AddHebiYearToken, RemoveHebiYearToken, UpdateItemImages, UpdateTokenText, UpdateBuyGoldText,
             UpdateGachaStepText, UpdateEXPText, UpdateDrawButtonInteractable, ChackDrawButton, CheckReset,
             CheckGoldPrice, LoadData, SaveData, LoadItems, SaveItem, LoadTokenBuyCostIndex,
             SaveTokenBuyCostIndex);

  Signal<> onClosed;

 private:
  static bool CanPay();
  bool IsObtained(std::string_view item) const;
  void FillBox();
  void ShowResult(const std::string& result, const std::string& english);

  Node& panel = Ref("panel");
  Button& drawButton = Ref<Button>("drawButton");
  Button& resetButton = Ref<Button>("resetButton");
  Button& resetOpenButton = Ref<Button>("resetOpenButton");
  Node& resetConfirmationPanel = Ref("resetConfirmationPanel");
  Node& resultPanel = Ref("resultPanel");
  Text& resultText = Ref<Text>("resultText");
  Button& closeButton = Ref<Button>("closeButton");
  std::vector<Image*> itemImages = Refs<Image>("itemImages");
  NodeList resultImages = Refs("resultImages");
  Button& TokenBuyButton = Ref<Button>("TokenBuyButton");
  Text& buyGoldText = Ref<Text>("buyGoldText");
  Text& tokenText = Ref<Text>("tokenText");
  Text& gachaStepText = Ref<Text>("gachaStepText");

  // Uses the default prices: 50, 80, 110 and so on up to 3,020 for the hundredth token. The index
  // starts at 0 until LoadTokenBuyCostIndex runs; a purchase before that would charge 50 and store
  // 1 over the saved place.
  TokenSale sale{Token::HebiYear, "HebiYearTokenBuyCostIndex"};
  std::vector<std::string> availableItems, obtainedItems;
  int tokenExchangeCount = 0;
  // Read while the panel is being built, so it is set before Init runs; 0 is the fallback.
  int currentGachaStep = Settings().Integer("currentGachaStep", 0);
};

}  // namespace vm
