/*
 * Shows a value as a clipped bar on a track, and turns a pointer's place on that track back into a
 * value. Drawing and dragging share one track rectangle, which keeps the knob under the finger.
 */
#include "engine/widgets/Slider.h"

#include "engine/Markup.h"
#include "engine/display/Canvas.h"

namespace vm {
namespace {

constexpr float kKnob = 48, kTrackUnderKnob = 22, kBarInset = 4;

}  // namespace

void Slider::Configure(Attributes& attributes) {
  Image::Configure(attributes);
  artwork = ReadSprite(attributes, "sprite", "pill");
  bar = ReadSprite(attributes, "bar", "bar-gold");
  knob = ReadSprite(attributes, "knob");
  value = attributes.Number("value", 0);
  takesPresses = knob != nullptr;
}

void Slider::SetValue(float wanted) {
  // Written so that NaN fails the comparison and becomes 0, as it would for a press at the very
  // start of a track without width.
  wanted = wanted > 0 ? std::min(wanted, 1.0f) : 0;
  if (std::exchange(value, wanted) != wanted) onValueChanged.Emit(value);
}

Rect Slider::Track() const {
  // The track is one knob shorter than the box, so the knob stays inside at both ends: a box 248
  // wide has a track of 200, and a press 50 along it gives 0.25.
  return knob ? Rect::Around(Bounds().Centre(), {Bounds().w - kKnob, kTrackUnderKnob}) : Bounds();
}

void Slider::PointerMove(const Pointer& pointer) {
  const Rect track = CanvasTransform().Apply(Track());
  SetValue((pointer.at.x - track.x) / track.w);
}

void Slider::Draw(Canvas& canvas) {
  const Rect track = Track(), inner = track.Grown(-kBarInset);
  if (artwork) canvas.Draw(*artwork, track);
  canvas.Within({inner.x, inner.y, inner.w * value, inner.h}, [&] { canvas.Draw(*bar, inner, {color}); });
  if (knob) canvas.Draw(*knob, Rect::Around({track.x + track.w * value, track.Centre().y}, {kKnob, kKnob}));
}

}  // namespace vm
