/*
 * Builds the shelf of packs and keeps the texts, arrows and panels around it current. OnInit makes
 * one entry for each defined pack, and OnOpen refreshes them all from the player's balances.
 * UpdateShelf comes first to entries and tickets, and last to the page, because the page depends
 * on which entries are visible. Prefs flags set elsewhere decide on the one-time windows, and a
 * separate repair corrects the cards of an old save.
 */
#include "game/cards/ShoppingWindow.h"

#include "game/define/Definitions.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/ui/Glossed.h"
#include "game/ui/StatusBar.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

// Positions on the shelf, which follow the order of the pack definitions. Reordering those
// definitions would make the visibility rules below act on other packs.
constexpr size_t kSingleEntry = 0, kSPEntry = 3;
constexpr float kPageTurnSeconds = 0.2f;
constexpr float kAtAnEnd = 0.5f;  // Closer than half a unit, an arrow would move the shelf by nothing.

}  // namespace

void ShoppingWindow::OnInit() {
  for (const CardPackSO& pack : Definitions::Get().cardPacks) {
    shoppingItems.push_back(&shoppingItemPrefab.Instantiate<ShoppingItem>(shoppingItemsParent));
    // Each entry keeps the address of its pack, which is why the loop takes it by reference and
    // not as a copy.
    shoppingItems.back()->Init(*this, pack, gachaListWindow.Get());
  }
  openPackEffect.Init(*this);
  openPackEffect.node.SetActive(false);
  UpdateGoldText();
  HideTicket3IfNeeded();
  UpdateShelf();
  // Dragging can stop anywhere, so the title and arrows are worked out again once the shelf comes
  // to rest.
  scrollRect.onSettled.Connect(*this, [this] { ShowPageAt(scrollRect.Distance()); });
}

void ShoppingWindow::OnOpen() {
  StatusBar::Instance().UpdateTicketText();
  UpdateGoldText();
  UpdateShelf();
  // The quiet check is used because opening the shop shouldn't play the dialog's closing sound or
  // send purchase events for every affordable pack.
  for (ShoppingItem* item : shoppingItems) item->CheckPriceQuietly();
  PlayBGM(BGMName::Gacha);
}

void ShoppingWindow::OnClose() {
  openPackEffect.ClosePanel();
  openPackEffect.node.SetActive(false);
  PlayBGM(BGMName::Home);
}

void ShoppingWindow::UpdateShelf() {
  for (ShoppingItem* item : shoppingItems) item->UpdateSpecialImage();
  UpdateTokenText();
  UpdateSPTicketItemVisibility();
  UpdateSPTicketDisplay();
  // The SP pack comes and goes, and the shelf's length with it.
  ShowPageAt(scrollRect.Distance());
}

void ShoppingWindow::UpdateGoldText() { goldText.SetText(Grouped(Data::instance->playerGold)); }

void ShoppingWindow::UpdateTokenText() {
  for (Text* text : {&tokenText, &tokenText2, &tokenText3})
    text->SetText(Grouped(Data::instance->playerSPGachaToken));
}

void ShoppingWindow::UpdateSPTicketItemVisibility() {
  if (shoppingItems.size() > kSPEntry)
    shoppingItems[kSPEntry]->node.SetActive(Data::instance->playerSPTicket > 0);
}

void ShoppingWindow::UpdateSPTicketDisplay() {
  const int tickets = Data::instance->playerSPTicket;
  SPticketObject.SetActive(tickets > 0);
  // At zero the old number stays in the text, hidden with its parent object.
  if (tickets > 0) SPticketText.SetText(std::to_string(tickets));
}

void ShoppingWindow::HideTicket3IfNeeded() {
  // Any value under the key counts. The entry is hidden only on a shelf of at least three.
  if (Prefs::HasKey("BiggnerGacha") && shoppingItems.size() > 2)
    shoppingItems[kSingleEntry]->node.SetActive(false);
}

void ShoppingWindow::OnChangePlayerGold() {
  StatusBar::Instance().UpdateGoldText();
  UpdateGoldText();
  for (ShoppingItem* item : shoppingItems) item->CheckPrice();
}

// `missingAmount` matters only for tickets; the gold panel ignores it, so callers pass 0 there.
void ShoppingWindow::ShowResourceDialog(bool isGold, int missingAmount) {
  Gold.SetActive(isGold);
  Ticket.SetActive(!isGold);
  if (isGold) {
    Data::instance->SendCoinGachaRetry();
  } else {
    Data::instance->SendOneMoreGacha();
    ShowGlossed(ticketDialogText, Format("ガチャ券が<color=Red>{0}枚</color>不足しています。", missingAmount),
                Format("You need <color=red>{0}</color> more.", missingAmount));
  }
  PlaySE(SEName::DecideA);
}

// Despite the name there is no wait. Both panels close at once, and the sound plays even if
// neither was open.
void ShoppingWindow::CloseDialogAfterDelay() {
  Gold.SetActive(false);
  Ticket.SetActive(false);
  PlaySE(SEName::DecideB);
}

void ShoppingWindow::ShowPageAt(float distance) {
  const float range = scrollRect.Range();
  // The distance can lie outside the shelf, so it is clamped before use. With a range of 100, a
  // distance of 50 still counts as left and 51 as right. With a range of 0, the left page is named
  // and both arrows are off.
  distance = std::clamp(distance, 0.0f, range);
  const bool left = distance * 2 <= range;
  openButton1.SetActive(left);
  openButton2.SetActive(!left);
  leftButton.interactable = distance > kAtAnEnd;
  rightButton.interactable = distance < range - kAtAnEnd;
  Tittle.SetText(left ? Localized("ＡＤパック", "ADPack") : Localized("コインパック", "CoinPack"));
}

void ShoppingWindow::TurnPage(bool left) {
  const float end = left ? 0 : scrollRect.Range();
  // The title and arrows switch to the target page before the glide starts, so they don't lag
  // behind it.
  ShowPageAt(end);
  scrollRect.GlideTo(end, kPageTurnSeconds);
}

void ShoppingWindow::CheckHowSummon() { HowSummon.SetActive(Prefs::GetInt("HowSummon") != 1); }

void ShoppingWindow::CheckLevelUpWindow() {
  if (Prefs::GetInt("LevelUpGacha") != 2) return;
  OpenLevelUpWindow();
  // Resetting the flag makes the window appear once for each time the flag is set to 2.
  Prefs::SaveInt("LevelUpGacha", 0);
}

void ShoppingWindow::OpenLevelUpWindow() {
  LevelUp.SetActive(true);
  LevelUpParticle.Play();
  PlaySE(SEName::CardLevelUp);
}

void ShoppingWindow::CloseLevelUpWindow() {
  LevelUp.SetActive(false);
  LevelUpParticle.Stop();
}

// Makes good a save in which evolving Anubis gave the evolved form of another summon.
void ShoppingWindow::CheckAndFixWrongEvolution() {
  constexpr int kAnubis = 3305, kEvolvedAnubis = 3306, kOther = 3105, kEvolvedOther = 3106;
  using Cards = PlayerDeckData;
  // The flag is what keeps the repair from running twice and handing out a second card.
  if (Prefs::GetInt("miss_3106") == 1) return Log::Info("進化補填：既に補填済みです。");
  // Leaving here doesn't set the flag, so a save that doesn't qualify now is tested again on the
  // next call.
  if (!Data::instance->HasCardBeenDrawn(kAnubis) || Cards::HasCard(kEvolvedAnubis, 1) ||
      Cards::IsCardInAnyDeck(kAnubis))
    return Log::Info("進化補填条件を満たしていません（補填不要）。");
  Cards::ChangeStorageCardNum(kEvolvedAnubis, 1);
  if (Cards::HasCard(kOther, 1)) Cards::ChangeStorageCardNum(kOther, -1);
  // Cuts the copies down to one: with 3 in storage the change is 1 - 3 = -2. A single copy is left
  // alone.
  if (const int copies = Cards::GetStorageCardNum(kEvolvedOther); copies > 1)
    Cards::ChangeStorageCardNum(kEvolvedOther, 1 - copies);
  // Saved last, once all the storage changes have been made.
  Prefs::SaveInt("miss_3106", 1);
}

}  // namespace vm
