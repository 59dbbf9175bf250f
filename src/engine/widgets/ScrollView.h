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
  /// Jumps there and rests.
  void ScrollTo(float distance);
  /// Moves there over some seconds and rests, unless a finger takes hold on the way.
  void GlideTo(float distance, float seconds, Ease ease = Ease::OutCubic);
  /// Brings a descendant to the middle of the view, as far as the content allows.
  void Reveal(Node& node);
  /// Where its scroll bar lies, in its own units; none while everything fits.
  std::optional<Rect> Bar();

  Signal<> onScrolled;
  /// It has come to rest after a move: a drag let go, a fling or a glide run out or into an end, a jump.
  Signal<> onSettled;

  std::unique_ptr<Node> Clone() const override { return std::make_unique<ScrollView>(*this); }
  void Configure(Attributes& attributes) override;
  void Draw(Canvas& canvas) override;
  void DrawOverChildren(Canvas& canvas) override;
  float Along(Vec2 vector) const { return sideways ? vector.x : vector.y; }
  /// A finger takes hold, which stops any glide.
  void Hold();
  void Drag(Vec2 by);
  /// The finger lets go, and the view rests or, when `fling` and the finger was moving, glides on.
  void LetGo(bool fling);
  /// Stops any glide and says where it rests.
  void Settle();

 private:
  /// False when the distance lies beyond an end, and it stopped there.
  bool Place(float distance);
  void Glide(float to, float seconds, Ease ease);

  Tween glide;
  float speed = 0, draggedSinceSample = 0;
  double sampledAt = 0;
  bool sideways = false, moved = false;  // Since the finger took hold.
};

}  // namespace vm
