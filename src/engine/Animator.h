#pragma once

#include "engine/Component.h"

namespace vm {

/// Plays the theme's clips on its node: the `idle` clip while it is shown, and others on a trigger.
class Animator : public Component {
 public:
  Animator();
  /// Plays a clip once, then goes back to the idle one.
  void SetTrigger(const std::string& clip);
  /// Empty for none.
  void SetIdle(const std::string& clip);
  OPERATIONS(Component, SetTrigger, SetIdle);

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::string idle = Settings().String("idle");
  Tween playing;
};

}  // namespace vm
