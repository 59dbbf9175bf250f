/*
 * Measures how long a node is held: a press clears the time and asks for frames, Update adds up
 * the frames, and a release stops them.
 */
#include "game/ui/LongPressDetector.h"

#include "engine/Engine.h"

namespace vm {

void LongPressDetector::Awake() {
  node.OnPointer().down.Connect(*this, [this](const Pointer&) { SetPressed(true); });
  node.OnPointer().up.Connect(*this, [this](const Pointer&) { SetPressed(false); });
}

void LongPressDetector::SetPressed(bool pressed) {
  pressTime = 0;
  WantFrames(pressed);
}

void LongPressDetector::Update() {
  pressTime += Engine::Get().DeltaTime();
  if (pressTime >= longPressDuration) OnLongPress.Emit();
}

}  // namespace vm
