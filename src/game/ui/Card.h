#pragma once

#include "game/define/CardDataSO.h"
#include "game/ui/CardUI.h"
#include "game/ui/CardZone.h"

namespace vm {

class Card;

/// Whoever shows cards and decides what touching one does.
class CardHost {
 public:
  virtual void OnCardDown(Card&) {}
  virtual void OnCardMove(Card&, Vec2 /*pointer*/) {}
  virtual void OnCardUp(Card&) {}
  /// After `OnCardUp`, when the press was let go over the card it began on, as a button is clicked.
  virtual void OnCardClick(Card&) {}
  /// In place of `OnCardUp`, when a scroll view took the press over or the pointer was lost.
  virtual void OnCardCancel(Card&) {}

 protected:
  ~CardHost() = default;
};

/// One card on screen, with its own copies of a definition's effects and force.
class Card : public Component {
 public:
  static constexpr int CharaNum = 2;
  static constexpr int CharaID_None = -1, CharaID_Player = 0, CharaID_Enemy = 1, CharaID_Bonus = 2;
  static constexpr size_t MaxIcons = 6, MaxEffects = 6;
  static constexpr int MaxForcePoint = 9;

  /// A new, filled card under `parent`. Without a host it leaves presses to what lies behind it.
  static Card& Create(Node& parent, const CardDataSO& definition, CardHost* host = nullptr,
                      int controller = CharaID_Player);

  /// Empties the card, so that it can be filled again, and leaves it where its layout puts it.
  void Init(CardHost* cardHost, bool inDeck = false);
  void Init(CardHost* cardHost, Vec2 initPos);
  void SetInitialCardData(const CardDataSO& definition, int cardControllerCharaID);

  void AddCardEffect(CardEffectDefine effect);
  void AddCardIcon(const std::string& sprite);
  /// Takes in one effect of a card that is composed into this one.
  void CompoCardEffect(CardEffectDefine newEffect);
  void EnhanceCardEffect(CardEffect kind, int value);
  void EnhanceCardEffect(int index, int value);
  /// -1 when the card lacks the effect.
  int GetEffectValue(CardEffect kind) const;
  bool CheckContainEffect(CardEffect kind) const { return IndexOf(kind) >= 0; }
  /// True when the force is more than a card can bear.
  bool SetForcePoint(int force);
  void ClearIconsAndEffects();

  void BackToBasePos();
  void HideMoveTween();
  void SetCardHilight(bool on) { cardUI.SetHilight(on); }
  void ShowCardAmountInStorage();
  OPERATIONS(Component, AddCardIcon, GetEffectValue, CheckContainEffect, SetForcePoint, ClearIconsAndEffects,
             BackToBasePos, HideMoveTween, SetCardHilight, ShowCardAmountInStorage);

  CardUI& cardUI = Ref<CardUI>("cardUI");
  Node &rectTransform = Ref("rectTransform"), &canvasGroup = Ref("canvasGroup");
  const CardDataSO* baseCardData = nullptr;
  std::vector<std::string> iconSprites;
  std::vector<CardEffectDefine> effects;
  int forcePoint = 0;
  int controllerCharaID = CharaID_Player;
  int sellPrice = 0;
  Vec2 basePos;
  Tween moveTween;
  CardZone::ZoneType nowZone = CardZone::ZoneType::Hand;
  bool isInDeckCard = false;

 private:
  int IndexOf(CardEffect kind) const;
  void ListenToPointer();
  /// Whether the card is what a press at `point` would reach, and not what lies beside or over it.
  bool IsUnder(Vec2 point);

  CardHost* host = nullptr;
  bool listening = false;
};

}  // namespace vm
