#pragma once

#include "engine/Component.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "game/events/blacksmith/Weapon.h"

namespace vm {

/// One weapon's card, level and meter, and the gauge that fills on the result panel after a roll.
class BlackSmithWeaponPanel : public Component {
 public:
  BlackSmithWeaponPanel();

  void Refresh();
  static int GetRequiredPoints(int level) { return RequiredPoints(level); }
  void AnimateGauge(int addedPoints, float delay);
  void SetResultUIActive(bool isActive);
  OPERATIONS(Component, Refresh, GetRequiredPoints, AnimateGauge, SetResultUIActive);

  const WeaponConfig* weapon = FindWeapon(Settings().Required("weaponId"));

 private:
  /// How full the meter would be with that many points less.
  float Share(int without = 0) const;

  Text& levelText = Ref<Text>("levelText");
  Text& meterText = Ref<Text>("meterText");
  Slider& expSlider = Ref<Slider>("expSlider");
  Slider& resultSlider = Ref<Slider>("resultSlider");
  Node& resultIcon = Ref("resultIcon");
  Tween filling;
};

/// A gauge panel of one weapon that stands alone, on a requirement list of its own.
class BlackSmithPoisonEnhanceUI : public Component {
 public:
  void UpdateSlidersInstant();
  static int GetRequiredPoints(int level);
  void AnimateEnhanceSlider(int addedPoints);
  void UpdateUI(const EnhancementResult& result);
  void CloseEnhancePanel() { enhancePanel.SetActive(false); }
  OPERATIONS(Component, UpdateSlidersInstant, GetRequiredPoints, AnimateEnhanceSlider, CloseEnhancePanel);

 private:
  void OnEnable() override { UpdateSlidersInstant(); }
  float Share() const;

  std::string weaponId = Settings().String("weaponId", "PoisonSword");
  Slider& enhanceSlider_UI = Ref<Slider>("enhanceSlider_UI");
  Slider& enhanceSlider_Anim = Ref<Slider>("enhanceSlider_Anim");
  Text& levelText = Ref<Text>("levelText");
  Node& enhancePanel = Ref("enhancePanel");
  Tween filling;
};

}  // namespace vm
