/*
 * Fills a card from its definition, keeps its own effects, icons and force in step with what
 * `CardUI` shows, and passes touches on to a host. `Init` empties the card and
 * `SetInitialCardData` then fills it, so they must run in that order. Effects can later be added
 * or strengthened by composing another card into this one. The host decides what a press means;
 * the card only reports it.
 */
#include "game/ui/Card.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "game/state/PlayerDeckData.h"
#include "platform/Saturate.h"

namespace vm {

Card& Card::Create(Node& parent, const CardDataSO& definition, CardHost* host, int controller) {
  Card& card = Prefab("card").Instantiate<Card>(parent);
  card.Init(host);
  card.SetInitialCardData(definition, controller);
  return card;
}

void Card::Init(CardHost* cardHost, bool inDeck) {
  host = cardHost;
  isInDeckCard = inDeck;
  nowZone = CardZone::ZoneType::Hand;
  cardUI.Init();
  ClearIconsAndEffects();
  // The signals are connected once, at the first `Init` with a host, so refilling the card doesn't
  // make every touch report twice. The `&&` keeps `listening` false while there is no host.
  if (host && !std::exchange(listening, true)) ListenToPointer();
  node.takesPresses = host != nullptr;
}

void Card::Init(CardHost* cardHost, Vec2 initPos) {
  Init(cardHost);
  node.SetPosition(basePos = initPos);
}

void Card::ListenToPointer() {
  PointerSignals& pointer = node.OnPointer();
  pointer.down.Connect(*this, [this](const Pointer&) {
    // The host is read when the touch comes, so the single connection serves whichever host the
    // latest `Init` set, or none.
    if (host) host->OnCardDown(*this);
  });
  pointer.move.Connect(*this, [this](const Pointer& moved) {
    if (host) host->OnCardMove(*this, moved.at);
  });
  pointer.up.Connect(*this, [this](const Pointer& lifted) {
    if (!host) return;
    if (lifted.cancelled) return host->OnCardCancel(*this);
    // Tested before `OnCardUp`, because the host may move the card there and the test would then
    // miss it.
    const bool over = IsUnder(lifted.at);
    host->OnCardUp(*this);
    // The host is checked again, since `OnCardUp` may have led to an `Init` without one.
    if (host && over) host->OnCardClick(*this);
  });
}

bool Card::IsUnder(Vec2 point) {
  for (const Node* hit = Engine::Get().GetInput().HitTest(point); hit; hit = hit->Parent()) {
    // The hit may be a child such as the icon or a text, so the walk goes up through the parents
    // until it meets this card.
    if (hit == &node) return true;
  }
  return false;
}

void Card::SetInitialCardData(const CardDataSO& definition, int cardControllerCharaID) {
  baseCardData = &definition;
  cardUI.SetCardNameText(definition.cardName_JP, definition.cardName_EN);
  AddCardIcon(definition.iconSprite);
  for (const CardEffectDefine& effect : definition.effectList) AddCardEffect(effect);
  SetForcePoint(definition.force);
  controllerCharaID = cardControllerCharaID;
  cardUI.SetCardBackSprite(controllerCharaID, definition);
  sellPrice = definition.sellPrice;
}

void Card::AddCardEffect(CardEffectDefine effect) {
  // A seventh effect is dropped silently, which also keeps `effects` and the lines in `CardUI` at
  // matching indexes.
  if (effects.size() >= MaxEffects) return;
  effects.push_back(effect);
  cardUI.AddCardEffectText(effect);
}

void Card::AddCardIcon(const std::string& sprite) {
  if (iconSprites.size() >= MaxIcons) return;
  iconSprites.push_back(sprite);
  cardUI.AddCardIconImage(sprite);
}

void Card::CompoCardEffect(CardEffectDefine newEffect) {
  using enum EffectCompoMode;
  const EffectCompoMode mode = newEffect.CompoMode();
  const bool ownCardsOnly = mode == OnlyOwn || mode == OnlyOwn_New;
  if (mode == Impossible || (ownCardsOnly && controllerCharaID == CharaID_Enemy)) return;
  // A kind the card lacks is added whole. One it has is strengthened, 3 and 2 giving 5, unless the
  // mode only admits new kinds, when it stays at 3.
  if (!CheckContainEffect(newEffect.cardEffect)) return AddCardEffect(newEffect);
  if (mode != OnlyNew && mode != OnlyOwn_New) EnhanceCardEffect(newEffect.cardEffect, newEffect.value);
}

void Card::EnhanceCardEffect(CardEffect kind, int value) { EnhanceCardEffect(IndexOf(kind), value); }

void Card::EnhanceCardEffect(int index, int value) {
  // Also catches the -1 that `IndexOf` gives for a missing kind, so strengthening an absent effect
  // does nothing.
  if (index < 0 || index >= std::ssize(effects)) return;
  effects[index].value = SaturatingAdd(effects[index].value, value);
  cardUI.ApplyCardEffectText(index, effects[index]);
}

int Card::IndexOf(CardEffect kind) const {
  const auto found = std::ranges::find(effects, kind, &CardEffectDefine::cardEffect);
  return found == effects.end() ? -1 : static_cast<int>(found - effects.begin());
}

int Card::GetEffectValue(CardEffect kind) const {
  const int index = IndexOf(kind);
  return index < 0 ? -1 : effects[index].value;
}

bool Card::SetForcePoint(int force) {
  // The force is stored and shown even when it is too high; the result only tells the caller. 9
  // gives false and 10 gives true.
  forcePoint = force;
  cardUI.SetForcePointText(force);
  return force > MaxForcePoint;
}

void Card::ClearIconsAndEffects() {
  iconSprites.clear();
  effects.clear();
  cardUI.ClearIconsAndEffects();
}

void Card::BackToBasePos() {
  // The old tween is stopped first, so that two don't pull the card different ways.
  moveTween.Kill();
  moveTween = Animate().Move(node, basePos, 0.4f, Ease::OutQuart);
}

void Card::HideMoveTween() {
  moveTween.Kill();
  // Slides the offset 300 from where it is now and leaves `basePos` alone.
  moveTween = Animate().Offset(node, node.offset + Vec2{300, 0}, 0.3f);
}

void Card::ShowCardAmountInStorage() {
  if (baseCardData) cardUI.SetAmountText(PlayerDeckData::GetStorageCardNum(baseCardData->serialNum));
}

}  // namespace vm
