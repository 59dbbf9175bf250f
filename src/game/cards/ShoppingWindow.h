/*
 * Declares the shop window that owns the shelf's entries, the dialogs and the effects of opening a
 * pack. A purchase enters through BuyItem, passes CheckPayment, Pay and Present in that order, and
 * leaves its entry in `lastBoughtItem` for a retry. Packs of type Ticket3 also leave their cards
 * behind until the result is confirmed or drawn again. The widget references bind while the window
 * is constructed and can't be pointed elsewhere later.
 */
#pragma once

#include "engine/widgets/Particles.h"
#include "engine/widgets/ScrollView.h"
#include "game/cards/GachaListWindow.h"
#include "game/cards/OpenPackEffect.h"
#include "game/cards/ShoppingItem.h"
#include "game/ui/Window.h"

namespace vm {

// A forward declaration is enough, as Present takes the draw by reference. Only the source file
// that draws needs the full type.
class PackDraw;

/// The card-pack shop: its shelf and panels (ShoppingWindow.cpp), and the draw (ShoppingWindowDraw.cpp).
class ShoppingWindow : public Window {
 public:
  ShoppingWindow() : Window({.tween = false, .backPanel = false, .fadeOnOpen = true}) {}

  /// False when the draw was refused, and nothing changed.
  bool BuyItem(ShoppingItem* targetItem);
  Routine PlayDoorAndGachaEffect(bool hasSummonCard, bool hasSRCard, bool hasRCard, bool hasNormalCard);
  Routine DelayedActivationCoroutine();
  void ActivateAfterDelay() { Run(DelayedActivationCoroutine()); }
  void EffectStop();
  void OnChangePlayerGold();
  void OnRetryButtonClicked() { Run(RetryWithDelay()); }
  Routine RetryWithDelay();
  void ConfirmTicket3Result();
  void RetryTicket3Result();

  void ShowResourceDialog(bool isGold, int missingAmount);
  void CloseDialogAfterDelay();
  // True turns to the start of the shelf, false to its far end; there are no stops between.
  void OnClickLeftButton() { TurnPage(true); }
  void OnClickRightButton() { TurnPage(false); }
  void CheckHowSummon();
  void CheckLevelUpWindow();
  void OpenLevelUpWindow();
  void CloseLevelUpWindow();
  void UpdateTokenText();
  void UpdateSPTicketItemVisibility();
  void UpdateSPTicketDisplay();
  void HideTicket3IfNeeded();
  // Static because it works only on saved data and needs no open window.
  static void CheckAndFixWrongEvolution();
  OPERATIONS(Window, PlayDoorAndGachaEffect, DelayedActivationCoroutine, ActivateAfterDelay, EffectStop,
             OnChangePlayerGold, OnRetryButtonClicked, RetryWithDelay, ConfirmTicket3Result,
             RetryTicket3Result, ShowResourceDialog, CloseDialogAfterDelay, OnClickLeftButton,
             OnClickRightButton, CheckHowSummon, CheckLevelUpWindow, OpenLevelUpWindow, CloseLevelUpWindow,
             UpdateTokenText, UpdateSPTicketItemVisibility, UpdateSPTicketDisplay, HideTicket3IfNeeded,
             CheckAndFixWrongEvolution);

  // In the order of the pack definitions, hidden entries included, so a position keeps its meaning
  // when a pack disappears from view.
  std::vector<ShoppingItem*> shoppingItems;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void UpdateShelf();
  void UpdateGoldText();
  /// Names the pack at the end of the shelf nearer to this distance, and lights each arrow that can move.
  void ShowPageAt(float distance);
  void TurnPage(bool left);
  // Takes nothing from the player, but opens the ticket dialog when tickets are short.
  bool CheckPayment(const ShoppingItem& item);
  // Relies on CheckPayment having passed, and doesn't test the balance again.
  void Pay(const ShoppingItem& item);
  // Expects the draw as it was picked, before SwapDuplicates replaces any card.
  void Present(const CardPackSO& pack, const PackDraw& draw);

  OpenPackEffect& openPackEffect = Ref<OpenPackEffect>("openPackEffect");
  ScrollView& scrollRect = Ref<ScrollView>("scrollRect");
  Text& goldText = Ref<Text>("goldText");
  Text& ticketDialogText = Ref<Text>("ticketDialogText");
  Text& SPticketText = Ref<Text>("SPticketText");
  Node& SPticketObject = Ref("SPticketObject");
  Prefab shoppingItemPrefab{"pack-entry"};
  Node& shoppingItemsParent = Ref("shoppingItemsParent");
  // The effects numbered 3 belong to Normal packs and those numbered 1 to AD packs. Ticket packs
  // use the `Tikect` ones further down.
  Particles& unpackParticle3 = Ref<Particles>("unpackParticle3");
  Particles& unpackParticle1 = Ref<Particles>("unpackParticle1");
  Particles& UnderParticle3 = Ref<Particles>("UnderParticle3");
  Particles& UnderParticle1 = Ref<Particles>("UnderParticle1");
  // Shown on the left page, with `openButton2` taking its place on the right one.
  Button& openButton1 = Ref<Button>("openButton1");
  Button& openButton2 = Ref<Button>("openButton2");
  Text& Tittle = Ref<Text>("Tittle");
  Button& leftButton = Ref<Button>("leftButton");
  Button& rightButton = Ref<Button>("rightButton");
  // The usual backdrop once the doors are gone. `TicketBG2` replaces it for some of the draws that
  // hold an SSR.
  Node& TicketBG1 = Ref("TicketBG1");
  Node& TicketBG2 = Ref("TicketBG2");
  Particles& UnderTikect1 = Ref<Particles>("UnderTikect1");
  Particles& unpackTikect1 = Ref<Particles>("unpackTikect1");
  Particles& UnderTikect2 = Ref<Particles>("UnderTikect2");
  Particles& unpackTikect2 = Ref<Particles>("unpackTikect2");
  // Appears after a draw in which duplicates were traded, and is hidden again by EffectStop.
  Node& Get = Ref("Get");
  // The two shortage panels, of which ShowResourceDialog leaves exactly one visible.
  Node& Gold = Ref("Gold");
  Node& Ticket = Ref("Ticket");
  Link<GachaListWindow> gachaListWindow = Linked<GachaListWindow>("gachaListWindow");
  // Null until a purchase succeeds. A refused one leaves the earlier entry in place.
  ShoppingItem* lastBoughtItem = nullptr;
  Node& text_R = Ref("text_R");
  Node& text_SR = Ref("text_SR");
  Node& text_SSR = Ref("text_SSR");
  Node& text_Normal = Ref("text_Normal");
  Node& DoorBG1 = Ref("DoorBG1");
  Node& DoorBG2 = Ref("DoorBG2");
  Node& DoorBG3 = Ref("DoorBG3");
  // Three places that show the same balance, written together by UpdateTokenText.
  Text& tokenText = Ref<Text>("tokenText");
  Text& tokenText2 = Ref<Text>("tokenText2");
  Text& tokenText3 = Ref<Text>("tokenText3");
  Node& HowSummon = Ref("HowSummon");
  Node& LevelUp = Ref("LevelUp");
  Particles& LevelUpParticle = Ref<Particles>("LevelUpParticle");
  // The cards a Ticket3 draw put into storage, after any trade for material, so that a retry can
  // take back exactly these.
  CardList tempTicket3Cards;
  // True between a Ticket3 draw and the answer to it. Both answers clear it, so only the first one
  // counts.
  bool isTicket3Pending = false;
};

}  // namespace vm
