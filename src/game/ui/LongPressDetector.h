#pragma once

#include "engine/Component.h"

namespace vm {

/// Raises `OnLongPress` on every frame once its node has been held long enough.
class LongPressDetector : public Component {
 public:
  Signal<> OnLongPress;

 private:
  void Awake() override;
  void Update() override;
  void SetPressed(bool pressed);

  float longPressDuration = Settings().Number("longPressDuration", 1);
  float pressTime = 0;
};

}  // namespace vm
