/*
 * Fills a fixed set of rows with a card's effects or with one status, and fades out the rows left
 * over. The display's Init must come first, because it hands each row the pointer through which
 * rush effects ask for their battle counts. Those counts come from the linked board.
 */
#include "game/ui/EffectExplainDisplay.h"

#include "platform/Format.h"

namespace vm {

void EffectExplainPart::Init(EffectExplainDisplay& display) {
  effectExplainDisplay = &display;
  fadeTween.Kill();
  canvasGroup.alpha = 0;
}

void EffectExplainPart::ShowExplain(const CardEffectDefine& effect, int charaID) {
  int shown = effect.value;
  // A rush effect is explained with the side's count in the battle instead of its own value: with
  // a value of 2 and a weapon count of 5, the text is given 5.
  if (effect.cardEffect == CardEffect::Rush)
    shown = effectExplainDisplay->GetBattleCount_WeaponDamage(charaID);
  if (effect.cardEffect == CardEffect::HealRush) shown = effectExplainDisplay->GetBattleCount_Heal(charaID);
  FadeTo(1);
  NameText.SetText(effect.Name());
  CompoModeText.SetText(CompoModeName(effect.CompoMode()).Get());
  ExplainText.SetText(effect.Explain(shown));
}

void EffectExplainPart::ShowExplain_StatusEffect(StatusEffectType type, int value) {
  FadeTo(1);
  NameText.SetText(Format(InfoOf(type).name.Get(), value));
  CompoModeText.SetText("");
  ExplainText.SetText(Format(InfoOf(type).explain.Get(), value));
}

void EffectExplainPart::FadeTo(float alpha) {
  // Killed before the comparison, so that a fade still running the other way can't carry the row
  // off again.
  fadeTween.Kill();
  if (canvasGroup.alpha != alpha) fadeTween = Animate().Fade(canvasGroup, alpha, FadeTime);
}

void EffectExplainDisplay::Init() {
  for (EffectExplainPart* part : partsList) part->Init(*this);
  node.SetActive(true);
  if (!detailExplainCard) return;
  detailExplainCard->Init(nullptr);
  detailExplainCard->node.SetActive(false);
}

void EffectExplainDisplay::ShowExplains(const std::vector<CardEffectDefine>& effects, int charaID) {
  // Goes by the rows, not the effects: with four rows, one effect fades out the other three, and a
  // fifth effect gets no row.
  for (size_t i = 0; i < partsList.size(); ++i)
    i < effects.size() ? partsList[i]->ShowExplain(effects[i], charaID) : partsList[i]->HideExplain();
}

void EffectExplainDisplay::ShowExplains(const CardDataSO& definition, int charaID) {
  if (detailExplainCard) {
    // The same card object is filled for each definition, so what the last one added is cleared
    // first.
    detailExplainCard->ClearIconsAndEffects();
    detailExplainCard->SetInitialCardData(definition, charaID);
    detailExplainCard->node.SetActive(true);
  }
  ShowExplains(definition.effectList, charaID);
}

void EffectExplainDisplay::HideExplains() {
  for (EffectExplainPart* part : partsList) part->HideExplain();
  if (detailExplainCard) detailExplainCard->node.SetActive(false);
}

void EffectExplainDisplay::ShowStatusEffectExplain(StatusEffectType type, int value) {
  // With no rows the loop body never runs, so front() is not called on an empty list.
  for (EffectExplainPart* part : partsList)
    part == partsList.front() ? part->ShowExplain_StatusEffect(type, value) : part->HideExplain();
}

int EffectExplainDisplay::GetBattleCount_WeaponDamage(int charaID) const {
  // Without a linked board, as outside a battle, or with a charaID out of range, the count is 0.
  return HasCounts(charaID) ? playBoardManager->WeaponCount(charaID) : 0;
}

int EffectExplainDisplay::GetBattleCount_Heal(int charaID) const {
  return HasCounts(charaID) ? playBoardManager->HealCount(charaID) : 0;
}

}  // namespace vm
