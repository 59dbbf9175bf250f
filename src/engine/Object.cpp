/*
 * Starts an object's tweens and routines on the engine's scheduler; After builds on Animate, and
 * Every loops After, so its first call also comes after a wait.
 */
#include "engine/Object.h"

#include "engine/Engine.h"
#include "engine/time/Scheduler.h"

namespace vm {

Tween Object::Animate() { return Engine::Get().Time().Begin(*this); }

Tween Object::After(float seconds, std::function<void()> action) {
  return Animate().Wait(seconds).Call(std::move(action));
}

Tween Object::Every(float seconds, std::function<void()> action) {
  return After(seconds, std::move(action)).Loop();
}

void Object::Run(Routine routine) { Engine::Get().Time().Run(*this, std::move(routine)); }

}  // namespace vm
