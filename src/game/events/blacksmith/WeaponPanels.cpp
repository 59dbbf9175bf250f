/*
 * Draws a weapon's level and meter on its panel, using a pair of sliders: one jumps to the new
 * value and the other fills up to it. Values are read from Data at each redraw, so the points must
 * be stored before an animation starts.
 */
#include "game/events/blacksmith/WeaponPanels.h"

#include "game/state/Data.h"
#include "platform/Format.h"

namespace vm {
namespace {

constexpr float kFillSeconds = 0.5f;

Tween FillGauge(Tween tween, Slider& gauge, float to) {
  return tween.Value(
      gauge.Value(), to, kFillSeconds, [&gauge](float value) { gauge.SetValue(value); }, Ease::Linear);
}

}  // namespace

BlackSmithWeaponPanel::BlackSmithWeaponPanel() {
  // The other methods use the weapon without a check, so a wrong id has to stop here.
  if (!weapon) Fail("there is no such weapon");
}

float BlackSmithWeaponPanel::Share(int without) const {
  const auto required = static_cast<float>(RequiredPoints(weapon->Level()));
  // Gives the filled share as it was before some points came in: at level 1 with a full meter of
  // 14, leaving out 10 gives 4 / 14, about 0.29.
  return (std::min(static_cast<float>(weapon->Meter()), required) - static_cast<float>(without)) / required;
}

void BlackSmithWeaponPanel::Refresh() {
  const int required = RequiredPoints(weapon->Level());
  levelText.SetText(Format("+{0}", weapon->Level()));
  meterText.SetText(Format("{0} / {1}", std::clamp(weapon->Meter(), 0, required), required));
  expSlider.SetValue(Share());
  // A running fill keeps its slider, or a refresh would jump it to the end.
  if (!filling.IsPlaying()) resultSlider.SetValue(Share());
}

void BlackSmithWeaponPanel::AnimateGauge(int addedPoints, float delay) {
  resultSlider.SetValue(Share(addedPoints));
  filling.Kill();
  filling = FillGauge(Animate().Wait(delay), resultSlider, Share());
}

void BlackSmithWeaponPanel::SetResultUIActive(bool isActive) {
  resultSlider.SetActive(isActive);
  resultIcon.SetActive(isActive);
}

int BlackSmithPoisonEnhanceUI::GetRequiredPoints(int level) {
  // A separate table from the one behind RequiredPoints: level 1 needs 30 points here and 14
  // there.
  constexpr int requiredPoints[] = {30,  30,  35,  41,  48,  56,  66,  78,  92,  108,
                                    128, 151, 178, 209, 245, 287, 336, 393, 460, 538};
  return requiredPoints[std::clamp<int>(level, 1, std::size(requiredPoints) - 1)];
}

float BlackSmithPoisonEnhanceUI::Share() const {
  const Data& data = *Data::instance;
  return static_cast<float>(data.GetWeaponMeter(weaponId)) /
         static_cast<float>(GetRequiredPoints(data.GetWeaponLevel(weaponId)));
}

void BlackSmithPoisonEnhanceUI::UpdateSlidersInstant() {
  enhanceSlider_UI.SetValue(Share());
  enhanceSlider_Anim.SetValue(Share());
}

// Ignores the points added; the fill starts from wherever the animated slider stands.
void BlackSmithPoisonEnhanceUI::AnimateEnhanceSlider(int) {
  enhanceSlider_UI.SetValue(Share());
  filling.Kill();
  filling = FillGauge(Animate(), enhanceSlider_Anim, enhanceSlider_UI.Value());
}

void BlackSmithPoisonEnhanceUI::UpdateUI(const EnhancementResult& result) {
  AnimateEnhanceSlider(result.AddedPoint);
  levelText.SetText(Format("Lv {0}", result.NewLevel));
}

}  // namespace vm
