#pragma once

#include "engine/Component.h"
#include "engine/widgets/Toggle.h"
#include "game/state/AutoPlay.h"

namespace vm {

/// Keeps the auto-play setting and every toggle that shows it in step. One is made at each load of the home
/// scene.
class AutoBattleManager : public Component {
 public:
  static AutoBattleManager* Instance() { return Find<AutoBattleManager>("AutoBattleManager"); }
  /// The home scene's step: makes the manager, and initialises it at the frame's end.
  static void CreateUnder(Node& parent);

  void Init();
  void RegisterToggle(Toggle& toggle);
  bool IsAutoPlayEnabled() const { return AutoPlay::IsOn(); }
  void ApplyAutoPlay(bool isOn);
  OPERATIONS(Component, Init, IsAutoPlayEnabled, ApplyAutoPlay);

 private:
  Routine InitAtEndOfFrame();
  void ShowOnToggles(bool isOn);

  std::vector<Handle<Toggle>> toggles;
};

/// Makes its toggle mirror the setting.
class AutoBattleToggle : public Component {
  void Start() override;

  Toggle& toggle = Ref<Toggle>("toggle");
};

/// Lets the toggles under it switch auto play, for a player who has unlocked it and can pay for it.
class AutoBattleToggleRegister : public Component {
 public:
  void OnToggleChangedUI(Toggle& toggle, bool isOn);
  void ClosePanels();
  OPERATIONS(Component, ClosePanels);

 private:
  void Start() override { Run(RegisterToggles()); }
  Routine RegisterToggles();

  std::vector<Toggle*> toggles = Refs<Toggle>("toggles");
  Far<> notEnoughGemPanel = FarRef("notEnoughGemPanel");
  Far<> confirmPanel = FarRef("confirmPanel");
  Far<> autoGuidePanel = FarRef("autoGuidePanel");
};

}  // namespace vm
