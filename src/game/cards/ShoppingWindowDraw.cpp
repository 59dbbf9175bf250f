/*
 * Carries a pack purchase from the payment check to the effects on screen, and handles its
 * retries. BuyItem makes every check that can refuse before it draws, because the PackDraw
 * constructor writes to storage at once. Payment and presentation follow, then the trade of
 * duplicates. The timed parts run as routines that outlive the call, so they get plain values and
 * members instead of the local draw. Ticket3 packs stay open to a second draw until one of the two
 * result methods settles them.
 */
#include "game/cards/PackDraw.h"
#include "game/cards/ShoppingWindow.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/ui/StatusBar.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Saturate.h"

namespace vm {
namespace {

// The door time is used twice, for the reveal of the cards and for the wait behind the doors, so
// the two stay together.
constexpr float kDoorSeconds = 1.2f, kUnwrapSeconds = 0.7f, kUntilControls = 3;

void Burst(Particles& under, Particles& over) {
  for (Particles* particles : {&under, &over}) {
    // EffectStop leaves these inactive, so they are switched on again before they play.
    particles->SetActive(true);
    particles->Play();
  }
}

}  // namespace

bool ShoppingWindow::BuyItem(ShoppingItem* targetItem) {
  if (!targetItem) {
    Log::Error("targetItemまたはtargetItem.gameObjectがnullです。");
    return false;
  }
  const CardPackSO& pack = *targetItem->cardpackData;
  targetItem->UpdateLevels();
  if (!CheckPayment(*targetItem)) return false;
  // Read before ShopCountUp, so the cards come from the level the player had before this purchase
  // was counted.
  const CardList pool = CurrentPool(pack);
  if (pool.empty()) {
    Log::Error(Format("The pack {0} has no card at its level.", pack.uniqueId));
    return false;
  }

  PackDraw draw(pool, pack.cardNum);
  Data::instance->ShopCountUp(pack.type);
  Pay(*targetItem);
  // Runs before SwapDuplicates, so the effects and banners follow the cards as they were drawn,
  // not the materials they become.
  Present(pack, draw);
  // Gold and the price state of all entries are refreshed shortly afterwards, whatever the pack
  // was paid with.
  After(0.1f, [this] { OnChangePlayerGold(); });
  targetItem->UpdateLevels();
  if (draw.SwapDuplicates()) ActivateAfterDelay();
  if (pack.type == CardPackType::Ticket3) {
    // Copied after the swap. If a 2000 became a 1985, storage holds the 1985, and that is the card
    // a retry has to remove.
    tempTicket3Cards = draw.cards;
    isTicket3Pending = true;
  }
  lastBoughtItem = targetItem;
  return true;
}

bool ShoppingWindow::CheckPayment(const ShoppingItem& item) {
  const CardPackSO& pack = *item.cardpackData;
  // A shortage of gold is refused without a dialog here, as the entry's button opens that one
  // itself.
  if (pack.type == CardPackType::Normal) return Data::instance->playerGold >= item.price;
  if (pack.type == CardPackType::AD || HasFreeDraw(pack) || TicketsFor(pack) >= item.Ticketprice) return true;
  // The difference is taken in 64 bits so it can't overflow. A price of 5 with 3 tickets in hand
  // reports 2 missing.
  ShowResourceDialog(false, Saturate(int64_t{item.Ticketprice} - TicketsFor(pack)));
  return false;
}

void ShoppingWindow::Pay(const ShoppingItem& item) {
  Data& data = *Data::instance;
  const CardPackSO& pack = *item.cardpackData;
  if (pack.type == CardPackType::AD) return;
  if (pack.type == CardPackType::Normal) {
    data.ChangePlayerGold(-item.price);
    return StatusBar::Instance().UpdateGoldText();
  }
  // A free draw is used up first, even when the player has enough tickets. It returns before the
  // token below, so only paid ticket draws earn one.
  if (HasFreeDraw(pack)) return SpendFreeDraw(pack);
  if (pack.type == CardPackType::Ticket2) {
    data.ChangePlayerSPTicket(-item.Ticketprice);
  } else {
    data.ChangePlayerTicket(-item.Ticketprice);
  }
  data.ChangePlayerSPGachaToken(1);
  StatusBar::Instance().UpdateTicketText();
  // The last SP ticket may just have gone, which removes its pack from the shelf and changes the
  // shelf's length.
  UpdateShelf();
}

void ShoppingWindow::Present(const CardPackSO& pack, const PackDraw& draw) {
  const bool doors = IsTicketPack(pack);
  openPackEffect.node.SetActive(true);
  openPackEffect.StartEffect(draw.cards, draw.NewSSRs(), doors ? kDoorSeconds : kUnwrapSeconds);
  Run(openPackEffect.ShowButtonAfterDelay(kUntilControls, doors, false, false));
  // Clears the banner of the previous draw, which would otherwise stay up while the new one
  // starts.
  for (Node* banner : {&text_R, &text_SR, &text_SSR, &text_Normal}) banner->SetActive(false);
  // The rarities are passed as bools because the draw is a local of BuyItem and is gone when the
  // routine resumes after its wait.
  if (doors)
    return Run(PlayDoorAndGachaEffect(draw.Holds(Rarity::SSR), draw.Holds(Rarity::SR), draw.Holds(Rarity::R),
                                      false));

  openPackEffect.Unwrap(pack);
  if (pack.type == CardPackType::Normal) {
    Burst(UnderParticle3, unpackParticle3);
  } else {
    Burst(UnderParticle1, unpackParticle1);
  }
  PlaySE(SEName::Gacha);
}

Routine ShoppingWindow::PlayDoorAndGachaEffect(bool hasSummonCard, bool hasSRCard, bool hasRCard, bool) {
  // The order sets the index used below. An SSR shows door 0 or 1 with even odds, an SR without an
  // SSR shows 1, and all else shows 2.
  const NodeList doors{&DoorBG1, &DoorBG2, &DoorBG3};
  ShowOnly(doors, -1);
  SoundManager::instance->PlaySEWithDelay(SEName::Door, 0.4f);
  SoundManager::instance->PlaySEWithDelay(SEName::Legend, 2);
  // Half of the summons hide behind the golden door, as a surprise.
  ShowOnly(doors, hasSummonCard ? Random::Range(1, 3) - 1 : hasSRCard ? 1 : 2);
  co_await Seconds(kDoorSeconds);

  ShowOnly(doors, -1);
  // Half of the draws with an SSR get the other backdrop and its sound. The particles below depend
  // on the SSR alone.
  const bool moonlit = hasSummonCard && Random::Range(0, 2) == 0;
  (moonlit ? TicketBG2 : TicketBG1).SetActive(true);
  if (moonlit) SoundManager::instance->PlaySEWithDelay(SEName::Tsukuyomi, 0.8f);
  if (hasSummonCard) {
    Burst(UnderTikect2, unpackTikect2);
  } else {
    Burst(UnderTikect1, unpackTikect1);
  }
  // The best rarity wins: a draw with both an SSR and an R shows only the SSR banner.
  ShowOnly(NodeList{&text_SSR, &text_SR, &text_R}, hasSummonCard ? 0 : hasSRCard ? 1 : hasRCard ? 2 : -1);
}

Routine ShoppingWindow::DelayedActivationCoroutine() {
  // The same wait as for the effect's own controls, so both appear together.
  co_await Seconds(kUntilControls);
  Get.SetActive(true);
}

void ShoppingWindow::EffectStop() {
  for (Particles* particles : {&unpackParticle1, &unpackParticle3, &UnderParticle1, &UnderParticle3,
                               &UnderTikect1, &UnderTikect2, &unpackTikect1, &unpackTikect2}) {
    particles->Stop();
    particles->SetActive(false);
  }
  for (Node* shown : {&TicketBG1, &TicketBG2, &Get}) shown->SetActive(false);
}

Routine ShoppingWindow::RetryWithDelay() {
  titleManager->StartFade();
  co_await Seconds(0.2f);
  // Tested after the wait, so the retry repeats whichever purchase is the latest by then.
  if (!lastBoughtItem) {
    Log::Warning("リトライできるガチャがありません。");
    co_return;
  }
  lastBoughtItem->UpdateLevels();
  lastBoughtItem->CheckPrice();
  // Goes through the entry instead of calling BuyItem, so an AD pack still has to pass its
  // cooldown.
  lastBoughtItem->ObtainButton();
}

void ShoppingWindow::ConfirmTicket3Result() {
  if (!std::exchange(isTicket3Pending, false)) return;
  Log::Info("Ticket3結果を確定しました。");
  // The cards have been in storage since the draw, so confirming only forgets the list.
  tempTicket3Cards.clear();
}

void ShoppingWindow::RetryTicket3Result() {
  if (!std::exchange(isTicket3Pending, false)) return;
  Log::Info("Ticket3結果を引き直します。前回のカード付与を取り消します。");
  // The list is emptied as the loop takes it over, since BuyItem below can fill it again.
  for (const CardDataSO* card : std::exchange(tempTicket3Cards, {})) {
    PlayerDeckData::ChangeStorageCardNum(card->serialNum, -1);
    Log::Info(Format("カード {0} の付与を取り消しました。", card->serialNum));
  }
  openPackEffect.ClosePanel();
  // Counts as a new purchase, with its own payment check and price.
  BuyItem(lastBoughtItem);
}

}  // namespace vm
