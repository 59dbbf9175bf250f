#pragma once

#include "engine/Component.h"
#include "engine/widgets/Particles.h"

namespace vm {

/// The smith's hammer: it swings while a forge counts down, and each blow rings.
class BlackSmithAnimationReceiver : public Component {
 public:
  /// 1 hammers, 0 rests.
  void SetState(int value);
  /// One mighty blow, for a forge that is cut short.
  void Special();
  static void Se_Forge();
  static void Se_SpForge();
  OPERATIONS(Component, SetState, Special, Se_Forge, Se_SpForge);

 private:
  void OnEnable() override { Resume(); }
  void OnDisable() override { swing.Kill(); }
  void Resume();
  Tween Blow(float raisedBy, void (*ring)());

  Image& hammer = Ref<Image>("hammer");
  Particles& sparks = Ref<Particles>("sparks");
  Tween swing;
  int State = 0;
};

}  // namespace vm
