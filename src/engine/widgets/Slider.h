#pragma once

#include "engine/widgets/Image.h"

namespace vm {

/// A value from 0 to 1 on a track. With a `knob` the player can drag it; without one it is a gauge.
class Slider : public Image {
 public:
  float Value() const { return value; }
  void SetValue(float wanted);

  Signal<float> onValueChanged;

  std::unique_ptr<Node> Clone() const override { return std::make_unique<Slider>(*this); }
  void Configure(Attributes& attributes) override;
  void Draw(Canvas& canvas) override;
  void PointerDown(const Pointer& pointer) override { PointerMove(pointer); }
  void PointerMove(const Pointer& pointer) override;

 private:
  Rect Track() const;

  const Artwork *bar = nullptr, *knob = nullptr;
  float value = 0;
};

}  // namespace vm
