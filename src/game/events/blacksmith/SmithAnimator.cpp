/*
 * Moves the smith's hammer: SetState starts or stops a looping swing, and Special plays one
 * heavier blow before it returns to whatever the state asks for.
 */
#include "game/events/blacksmith/SmithAnimator.h"

#include "game/services/SoundManager.h"

namespace vm {

void BlackSmithAnimationReceiver::Se_Forge() { PlaySE(SEName::Forge); }
void BlackSmithAnimationReceiver::Se_SpForge() { PlaySE(SEName::SpForge); }

void BlackSmithAnimationReceiver::SetState(int value) {
  // The state is stored even while hidden; OnEnable picks it up later. Repeating a state doesn't
  // restart the swing.
  if (std::exchange(State, value) != value && node.Shown()) Resume();
}

void BlackSmithAnimationReceiver::Resume() {
  swing.Kill();
  // A killed swing may leave the hammer in mid-air.
  hammer.rotation = 0;
  hammer.offset = {};
  if (State == 1) swing = Blow(40, Se_Forge).Wait(1.6f).Loop();
}

void BlackSmithAnimationReceiver::Special() {
  swing.Kill();
  swing = Blow(75, Se_SpForge).Shake(node, 14, 0.4f).Call([this] { Resume(); });
}

Tween BlackSmithAnimationReceiver::Blow(float raisedBy, void (*ring)()) {
  Tween blow = Animate();
  blow.Rotate(hammer, raisedBy, 0.5f).Join().Offset(hammer, {raisedBy / 2, -raisedBy}, 0.5f);
  blow.Rotate(hammer, 0, 0.1f, Ease::InQuad).Join().Offset(hammer, {}, 0.1f, Ease::InQuad);
  return blow.Call([this, ring] {
    ring();
    sparks.Play();
  });
}

}  // namespace vm
