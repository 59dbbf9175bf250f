#pragma once

#include "engine/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/ui/HomeShell.h"

namespace vm {

/// Offers three of its five deals, chosen anew whenever the home scene loads.
class TreasureShopWindow : public Component, public HomePart {
 public:
  void Init(HomeShell& owner) override;
  void Open();
  void Close() { shopWindow.SetActive(false); }
  void PurchaseItem(int index);
  void DrawDailyItems();
  void UpdateItemDisplay();
  static std::string GetItemDescription(int offer);
  void OpenDialog(const std::string& text) { Say(text, "", ""); }
  void CloseDialog() { dialog.SetActive(false); }
  OPERATIONS(Component, Open, Close, PurchaseItem, DrawDailyItems, UpdateItemDisplay, GetItemDescription,
             OpenDialog, CloseDialog);

 private:
  void Say(std::string_view japanese, std::string_view english, std::string_view picture);

  Node& shopWindow = Ref("shopWindow");
  std::vector<Text*> itemTexts = Refs<Text>("itemTexts");
  std::vector<Button*> itemButtons = Refs<Button>("itemButtons");
  std::vector<int> dailyItems;  // The offer of each slot, from 1; 0 for none.
  Node& dialog = Ref("dialog");
};

}  // namespace vm
