#include "engine/widgets/Button.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/display/Canvas.h"
#include "engine/scene/SceneBuilder.h"

namespace vm {

void Button::Configure(Attributes& attributes) {
  Image::Configure(attributes);
  sinks = attributes.Flag("sinks", true);
}

void Button::Click() {
  SceneBuilder::RunClick(*this);
  onClick.Emit();
}

void Button::Draw(Canvas& canvas) {
  if (!interactable) canvas.GreyOut();
  if (held && sinks) canvas.Press(Bounds().Centre());
  Image::Draw(canvas);
}

void Button::PointerDown(const Pointer& pointer) {
  held = true;
  Image::PointerDown(pointer);
}

void Button::PointerMove(const Pointer& pointer) {
  held = CanvasRect().Contains(pointer.at);
  Image::PointerMove(pointer);
}

void Button::PointerUp(const Pointer& pointer) {
  const bool clicked = std::exchange(held, false) && !pointer.cancelled && Shown() && Interactable();
  Image::PointerUp(pointer);
  if (!clicked) return;
  // Every press is heard, also those whose operations make no sound of their own.
  Audio& audio = Engine::Get().GetAudio();
  const int soundsBefore = audio.EffectsPlayed();
  Click();
  if (audio.EffectsPlayed() == soundsBefore) audio.PlayFeedback("Tap");
}

// A tap on a control that cannot be pressed is heard too, as a soft "no", whether or not anyone says why.
void Button::PointerRefused(const Pointer&) {
  if (!Shown()) return;
  Engine::Get().GetAudio().PlayEffect(RefusedSound);
  onRefused.Emit();
}

}  // namespace vm
