#pragma once

#include <optional>

#include "engine/time/Tween.h"
#include "engine/widgets/Image.h"

namespace vm {

/// Shows as much of its children as fits, and moves them by drag or wheel. It draws its own scroll bar.
class ScrollView : public Image {
 public:
  ScrollView() { takesPresses = clips = true; }

  /// How far it is scrolled from the start, and how far it can be.
  float Distance() const { return Along(scroll); }
  float Range();
  void ScrollTo(float distance);
  /// Brings a descendant to the middle of the view, as far as the content allows.
  void Reveal(Node& node);
  /// Where its scroll bar lies, in its own units; none while everything fits.
  std::optional<Rect> Bar();

  Signal<> onScrolled;

  std::unique_ptr<Node> Clone() const override { return std::make_unique<ScrollView>(*this); }
  void Configure(Attributes& attributes) override;
  void Draw(Canvas& canvas) override;
  void DrawOverChildren(Canvas& canvas) override;
  float Along(Vec2 vector) const { return sideways ? vector.x : vector.y; }
  void Hold();
  void Drag(Vec2 by);
  void Fling();

 private:
  void Place(float distance);

  Tween glide;
  float speed = 0, draggedSinceSample = 0;
  double sampledAt = 0;
  bool sideways = false;
};

}  // namespace vm
