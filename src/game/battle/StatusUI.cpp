/*
 * Shows one side's health, statuses and name. The health bar and the icons remember what they last
 * showed, so passing the same value again restarts no animation.
 */
#include "game/battle/StatusUI.h"

#include "game/ui/EffectExplainDisplay.h"
#include "platform/Format.h"

namespace vm {

StatusEffectIcon::StatusEffectIcon()
    : effectExplainDisplay(Linked<EffectExplainDisplay>("effectExplainDisplay")) {
  node.OnPointer().down.Connect(*this, [this](const Pointer&) { Hold(); });
  node.OnPointer().up.Connect(*this, [this](const Pointer&) { Release(); });
}

void StatusEffectIcon::SetValue(int value) {
  // Stores the new value and compares the old one in a single step.
  if (std::exchange(lastValue, value) == value) return;
  node.SetActive(value > 0);
  if (value <= 0) return;
  symbol.SetSprite(InfoOf(statusEffectType).sprite);
  valueText.SetText(std::to_string(value));
  Animate().Play(node, "status-bump");
}

void StatusEffectIcon::Hold() {
  held = true;
  effectExplainDisplay->ShowStatusEffectExplain(statusEffectType, lastValue);
}

void StatusEffectIcon::Release() {
  // Also runs when the icon is disabled, so it hides the shared explanation only if this icon was
  // being held.
  if (std::exchange(held, false)) effectExplainDisplay->HideExplains();
}

void StatusUI::SetHPView(int nowHP, int maxHP) {
  nowHP = std::max(nowHP, 0);
  maxHP = std::max(maxHP, 0);
  // A maximum of 0 gives an empty bar instead of a division by zero; 30 of 120 gives 0.25.
  const float fill = maxHP > 0 ? static_cast<float>(nowHP) / static_cast<float>(maxHP) : 0;
  hpText.SetText(Format("{0} / {1}", nowHP, maxHP));
  if (std::exchange(hpGageImage.fillAmount, fill) == fill) return;
  lossTween.Kill();
  // Compares with the lagging bar, not with the previous fill. A drop from 1.0 to 0.6 leaves it at
  // 1.0 for 0.3 seconds before it drains, while healing past it moves it at once.
  if (fill < lossImage.fillAmount) {
    lossTween = Animate().Wait(0.3f).Fill(lossImage, fill, 0.35f);
  } else {
    lossImage.fillAmount = fill;
  }
}

void StatusUI::SetStatusEffectUI(StatusEffectType effectType, int value) {
  for (StatusEffectIcon* icon : statusEffectIcons) {
    if (icon->statusEffectType == effectType) icon->SetValue(value);
  }
}

void StatusUI::SetCharacterName(const std::string& charaName) {
  if (enemyCharaNameText) enemyCharaNameText->SetText(charaName);
}

void StatusUI::HideCanvasGroup(bool isAnimation) {
  FadeTo(0);
  // Jumps to the end of the fade that FadeTo has just started.
  if (!isAnimation) fadeTween.Complete();
}

void StatusUI::FadeTo(float alpha) {
  fadeTween.Kill();
  fadeTween = Animate().Fade(enemyCanvasGroup, alpha, FadeTime);
}

}  // namespace vm
