/*
 * Declares a shelf entry, which holds its pack and prices and asks its window to buy, and a retry
 * button that presses such an entry again. An entry does nothing useful until Init has given it a
 * window and a pack.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "game/define/CardPackSO.h"
#include "game/ui/CountDownTimer.h"

namespace vm {

// Names alone are enough for the pointers and references here. Including ShoppingWindow.h instead
// would make a circle, since it includes this header.
class GachaListWindow;
class ShoppingWindow;

/// One pack on the shop's shelf.
class ShoppingItem : public Component {
 public:
  void Init(ShoppingWindow& window, const CardPackSO& pack, GachaListWindow* listWindow);
  void UpdateLevels();
  void UpdateSpecialImage();
  void CheckPrice();
  /// `CheckPrice` without its sound and analytics event.
  void CheckPriceQuietly();
  void ObtainButton();
  void OnPercentButtonClicked();
  OPERATIONS(Component, UpdateLevels, UpdateSpecialImage, CheckPrice, ObtainButton, OnPercentButtonClicked);

  // Not owned. It points to the pack handed to Init, which has to outlive the entry.
  const CardPackSO* cardpackData = nullptr;
  int price = 0;
  int Ticketprice = 0;

 private:
  // Ends the cooldown polling while the entry is disabled. The next CheckPrice or
  // CheckPriceQuietly starts it again.
  void OnDisable() override { nextCheck.Kill(); }
  void ShowPrice();
  void CheckCooldown();
  bool Affordable() const;
  bool Recommended() const;

  ShoppingWindow* shoppingWindow = nullptr;
  // The member has the same name as its type, so inside this class the type must be written with
  // its namespace.
  vm::Image& Image = Ref<vm::Image>("Image");
  vm::Image& iconImage = Ref<vm::Image>("iconImage");
  Text& nameText = Ref<Text>("nameText");
  Node& CoolDown = Ref("CoolDown");
  Button& obtainButton = Ref<Button>("obtainButton");
  Text& obtainText = Ref<Text>("obtainText");
  Text& adPreparingObtainText = Ref<Text>("adPreparingObtainText");
  Text& priceText = Ref<Text>("priceText");
  Text& ticketpriceText = Ref<Text>("ticketpriceText");
  Text& currentLvText = Ref<Text>("currentLvText");
  Text& nextLvUpText = Ref<Text>("nextLvUpText");
  CountDownTimer& countDownTimer = Ref<CountDownTimer>("countDownTimer");
  Button& percentButton = Ref<Button>("percentButton");
  // May be null, in which case the odds button only logs a warning.
  GachaListWindow* gachaListWindow = nullptr;
  Node& specialImage = Ref("specialImage");
  Tween nextCheck;
};

/// A button that presses an entry again, hidden until it is given one.
class RetryGachaButton : public Component {
 public:
  void SetLastItem(ShoppingItem& item);
  void OnRetry();
  OPERATIONS(Component, OnRetry);

 private:
  void Start() override;

  Button& retryButton = Ref<Button>("retryButton");
  Handle<ShoppingItem> lastItem;
};

}  // namespace vm
