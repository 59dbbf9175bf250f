#pragma once

#include "engine/Component.h"
#include "engine/widgets/Text.h"
#include "game/define/StatusEffect.h"

namespace vm {

class EffectExplainDisplay;

/// One status and its counter. It is hidden at 0, and explains itself while it is held.
class StatusEffectIcon : public Component {
 public:
  StatusEffectIcon();

  void SetValue(int value);
  bool CheckMana(StatusEffectType type, int requiredValue) const {
    return type == statusEffectType && lastValue >= requiredValue;
  }
  OPERATIONS(Component, SetValue, CheckMana);

  const StatusEffectType statusEffectType{Settings().Integer("statusEffectType", 0)};

 private:
  void OnDisable() override { Release(); }
  void Hold();
  void Release();

  Link<EffectExplainDisplay> effectExplainDisplay;
  Image& symbol = Ref<Image>("symbol");
  Text& valueText = Ref<Text>("valueText");
  int lastValue = 0;
  bool held = false;
};

/// One side's health bar and status icons.
class StatusUI : public Component {
 public:
  static constexpr float FadeTime = 0.8f;

  void SetHPView(int nowHP, int maxHP);
  void SetStatusEffectUI(StatusEffectType effectType, int value);
  void SetCharacterName(const std::string& charaName);
  void ShowCanvasGroup() { FadeTo(1); }
  void HideCanvasGroup(bool isAnimation);
  OPERATIONS(Component, SetHPView, SetStatusEffectUI, SetCharacterName, ShowCanvasGroup, HideCanvasGroup);

 private:
  void FadeTo(float alpha);

  Image& hpGageImage = Ref<Image>("hpGageImage");
  Image& lossImage = Ref<Image>("lossImage");  // Lags behind the bar, to show what a hit took.
  Text& hpText = Ref<Text>("hpText");
  Node& enemyCanvasGroup = Ref("enemyCanvasGroup");
  Text* enemyCharaNameText = OptionalRef<Text>("enemyCharaNameText");
  std::vector<StatusEffectIcon*> statusEffectIcons = Refs<StatusEffectIcon>("statusEffectIcons");
  Tween fadeTween, lossTween;
};

}  // namespace vm
