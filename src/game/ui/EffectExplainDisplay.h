#pragma once

#include "game/define/StatusEffect.h"
#include "game/ui/Card.h"

namespace vm {

class EffectExplainDisplay;

/// What the rush effects multiply, by side. The battle's board keeps these.
class BattleCounts {
 public:
  virtual int WeaponCount(int charaID) const = 0;
  virtual int HealCount(int charaID) const = 0;

 protected:
  ~BattleCounts() = default;
};

/// One row of the explanation panel.
class EffectExplainPart : public Component {
 public:
  static constexpr float FadeTime = 0.3f;

  void Init(EffectExplainDisplay& display);
  void ShowExplain(const CardEffectDefine& effect, int charaID);
  void ShowExplain_StatusEffect(StatusEffectType type, int value);
  void HideExplain() { FadeTo(0); }
  OPERATIONS(Component, ShowExplain_StatusEffect, HideExplain);

 private:
  void FadeTo(float alpha);

  EffectExplainDisplay* effectExplainDisplay = nullptr;
  Node& canvasGroup = Ref("canvasGroup");
  Text& NameText = Ref<Text>("NameText");
  Text& CompoModeText = Ref<Text>("CompoModeText");
  Text& ExplainText = Ref<Text>("ExplainText");
  Tween fadeTween;
};

/// Explains a card's effects, or one status, a row each. It takes no presses.
class EffectExplainDisplay : public Component {
 public:
  void Init();
  void ShowExplains(const std::vector<CardEffectDefine>& effects, int charaID);
  /// Also fills the detail card, where there is one.
  void ShowExplains(const CardDataSO& definition, int charaID);
  void HideExplains();
  void ShowStatusEffectExplain(StatusEffectType type, int value);
  int GetBattleCount_WeaponDamage(int charaID) const;
  int GetBattleCount_Heal(int charaID) const;
  OPERATIONS(Component, Init, HideExplains, ShowStatusEffectExplain, GetBattleCount_WeaponDamage,
             GetBattleCount_Heal);

 private:
  bool HasCounts(int charaID) const { return playBoardManager && charaID >= 0 && charaID < Card::CharaNum; }

  std::vector<EffectExplainPart*> partsList = Refs<EffectExplainPart>("partsList");
  Link<BattleCounts> playBoardManager = Linked<BattleCounts>("playBoardManager");
  Card* detailExplainCard = OptionalRef<Card>("detailExplainCard");
};

}  // namespace vm
