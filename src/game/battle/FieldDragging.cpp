// The part of FieldManager that moves cards between zones, and composes them.
#include "engine/Engine.h"
#include "engine/Input.h"
#include "game/battle/FieldManager.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "platform/Saturate.h"

namespace vm {
namespace {

using Zone = CardZone::ZoneType;

constexpr float kHeldZoom = 1.05f;
constexpr float kZoneReach = 8;  // So that no drop falls between two slots.

constexpr float kTrashZoom = 0.4f;

/// The card is painted at its new size at once, and stretched from the old one.
void Resize(Card& card, float zoom) {
  if (card.node.zoom == zoom) return;
  // The scale is multiplied by old zoom over new zoom, so the visible size doesn't jump. Going
  // from 1 to 1.05 starts the scale near 0.952 and lets it run back to 1.
  card.node.scale *= std::exchange(card.node.zoom, zoom) / zoom;
  card.Animate().Scale(card.node, 1, 0.15f);
}

const CardZone* ZoneAt(Vec2 point) {
  for (Component* zone : Engine::Get().Instances("CardZone")) {
    // Grown zones can overlap, and then the first one in the order of Instances wins.
    if (zone->node.CanvasRect().Grown(kZoneReach).Contains(point)) return static_cast<CardZone*>(zone);
  }
  return nullptr;
}

void PlayAt(Particles& particles, Card& card) {
  particles.SetPosition(card.basePos);
  particles.Play();
}

}  // namespace

bool FieldManager::RefusesComposition(const Card& base, const Card& consumed) {
  using enum CardEffect;
  // PartsOnly bars a card from being the base and BaseOnly from being consumed; NoCompo bars it
  // from both roles.
  return base.CheckContainEffect(PartsOnly) || consumed.CheckContainEffect(BaseOnly) ||
         base.CheckContainEffect(NoCompo) || consumed.CheckContainEffect(NoCompo);
}

void FieldManager::StartDragging(Card& card) {
  if (isDrawing || isCardPlaying) return;
  effectExplainDisplay->ShowExplains(card.effects, card.controllerCharaID);
  // An enemy card can be read but not picked up: it never becomes draggingCard, so moving the
  // pointer doesn't move it.
  if (card.controllerCharaID == Card::CharaID_Enemy) return;
  draggingCard = &card;
  // A movement still running would compete with the pointer for the card's position.
  card.moveTween.Kill();
  card.node.BringToFront();
  Resize(card, kHeldZoom);
  OnCardMove(card, Engine::Get().GetInput().Position());
}

void FieldManager::OnCardMove(Card& card, Vec2 pointer) {
  if (&card != draggingCard) return;
  card.node.SetPosition(pointer);
  const CardZone* zone = ZoneAt(pointer);
  dropHint.SetActive(zone && zone->zoneType != Zone::Hand);
  // An active hint means that zone isn't null, which the two lines below rely on.
  if (!dropHint.Active()) return;
  dropHint.SetSize(zone->node.Size() + Vec2{kZoneReach, kZoneReach} * 2);
  dropHint.SetPosition(zone->node.Position());
}

// Ends the hold and returns the card that was held, or null. draggingCard is cleared before the
// caller places the card, because Place doesn't move a card that is still held.
Card* FieldManager::LetGo() {
  effectExplainDisplay->HideExplains();
  dropHint.SetActive(false);
  return std::exchange(draggingCard, nullptr);
}

void FieldManager::OnCardCancel(Card&) {
  // Zone and basePos stay as they were during a drag, so the card returns to where it was picked
  // up.
  if (Card* card = LetGo()) {
    SendHome(*card);
    CheckHandCardsNum();
  }
}

void FieldManager::EndDragging() {
  Card* card = LetGo();
  if (!card) return;
  const CardZone* zone = ZoneAt(card->node.Position());
  // Drop may compose the card and destroy it, so it must not be used after this line.
  zone ? Drop(*card, *zone) : SendHome(*card);
  CheckHandCardsNum();
}

void FieldManager::Drop(Card& card, const CardZone& zone) {
  std::vector<Card*> lyingThere = CardsIn(zone.zoneType);
  // The card may be dropped on the zone it came from, and must not be composed with itself.
  std::erase(lyingThere, &card);
  if (CardZone::IsBoard(zone.zoneType) && !lyingThere.empty()) return CompositeCard(*lyingThere.back(), card);
  Place(card, zone.zoneType, zone.node.Position());
  // A card returned to the hand keeps its rank in cardInstances and with it its place in the row.
  if (zone.zoneType == Zone::Hand) return;
  // Moving the card to the end makes it the one that CardInSlot and a later Drop choose, since
  // both take the last card of the zone.
  std::erase(cardInstances, &card);
  cardInstances.push_back(&card);
  PlaySE(SEName::CardSet);
}

void FieldManager::CompositeCard(Card& baseCard, Card& consumeCard) {
  if (RefusesComposition(baseCard, consumeCard)) return SendHome(consumeCard);
  if (consumeCard.CheckContainEffect(CardEffect::ForcedDestruction)) return BreakBoth(baseCard, consumeCard);
  // The sum is limited to the range of int before it is set. A true result means that the base
  // breaks, so both cards go and the break is counted.
  if (baseCard.SetForcePoint(SaturatingAdd(baseCard.forcePoint, consumeCard.forcePoint))) {
    Data::instance->CountUpCardBreak();
    return BreakBoth(baseCard, consumeCard);
  }
  for (const CardEffectDefine& effect : consumeCard.effects) {
    baseCard.CompoCardEffect(effect);
    PlayAt(CardCompoundParticle, baseCard);
    PlaySE(SEName::CardCompile);
  }
  for (const std::string& icon : consumeCard.iconSprites) baseCard.AddCardIcon(icon);
  // The consumed card goes last, because the loops above still read its effects and icons.
  DestroyCardObject(consumeCard);
  baseCard.Animate().Scale(baseCard.node, 1.12f, 0.08f).Scale(baseCard.node, 1, 0.16f);
}

void FieldManager::BreakBoth(Card& baseCard, Card& consumeCard) {
  PlayAt(CardBreakParticle, baseCard);
  DestroyCardObject(baseCard);
  DestroyCardObject(consumeCard);
  PlaySE(SEName::CardBreake);
}

void FieldManager::Place(Card& card, Zone zone, Vec2 position) {
  card.nowZone = zone;
  // The new place is stored even for a held card, which then goes there when it is sent home.
  card.basePos = position;
  if (&card != draggingCard) SendHome(card);
}

float FieldManager::ZoomIn(Card& card) {
  if (card.nowZone == Zone::Trash) return kTrashZoom;
  if (card.nowZone != Zone::Hand) return 1;
  // A card of the hand fills its slot; before the hand has a slot it keeps its size.
  const Vec2 slot = dammyHandUI.GetHandSize(), face = card.node.Size();
  // The smaller ratio makes the whole face fit: a slot of 60 x 100 and a face of 100 x 140 give
  // min(0.6, 0.71) = 0.6.
  return slot.x > 0 ? std::min(slot.x / face.x, slot.y / face.y) : card.node.zoom;
}

void FieldManager::SendHome(Card& card) {
  Resize(card, ZoomIn(card));
  card.BackToBasePos();
}

void FieldManager::CheckHandCardsNum() {
  // The slots must match the hand before AlignHand asks for their positions, since a missing slot
  // answers (0, 0).
  dammyHandUI.SetHandNum(HandCount());
  AlignHand();
}

void FieldManager::AlignHand() {
  for (int index = 0; Card * card : CardsIn(Zone::Hand)) {
    card->node.BringToFront();
    Place(*card, Zone::Hand, dammyHandUI.GetHandPos(index++));
  }
  // The loop has just raised the cards of the hand above the held one.
  if (draggingCard) draggingCard->node.BringToFront();
}

}  // namespace vm
