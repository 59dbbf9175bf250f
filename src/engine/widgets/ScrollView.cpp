/*
 * Scrolls children along one axis and keeps the distance between zero and the range of the
 * content. A finger's hold, drags and release come in that order: the hold resets the speed
 * samples, the drags gather them, and the release turns them into a glide or a rest. Jumps, drags
 * and glides alike move the view through one clamping step, which also tells the listeners. Timing
 * uses the real clock, so scrolling works the same at any time scale.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/Engine.h"
#include "engine/art/Theme.h"
#include "engine/display/Canvas.h"
#include "engine/time/Scheduler.h"

namespace vm {
namespace {

constexpr float kGlideSeconds = 0.9f, kFastestFling = 5000, kBarWidth = 6, kShortestBar = 48;
constexpr float kBarLane = kBarWidth + 8;  // The bar and a margin, where no child runs under it.
constexpr double kRestingFinger = 0.1;     // A finger that paused this long before lifting flings nothing.

double Now() { return Engine::Get().Time().clock.real; }

}  // namespace

void ScrollView::Configure(Attributes& attributes) {
  Image::Configure(attributes);
  sideways = attributes.Flag("sideways", false);
  KeepBarLane(sideways ? Vec2{0, kBarLane} : Vec2{kBarLane, 0});
}

float ScrollView::Range() {
  const Vec2 size = Size();
  return std::max(0.0f, Along(ChildrenExtent() - size));
}

// Emits `onScrolled` only when the clamped distance differs from the old one, so pushing on
// against an end stays silent.
bool ScrollView::Place(float distance) {
  const float within = std::clamp(distance, 0.0f, Range());
  if (std::exchange(sideways ? scroll.x : scroll.y, within) != within) onScrolled.Emit();
  return within == distance;
}

void ScrollView::ScrollTo(float distance) {
  Place(distance);
  Settle();
}

void ScrollView::GlideTo(float distance, float seconds, Ease ease) {
  Glide(std::clamp(distance, 0.0f, Range()), seconds, ease);
}

// The old glide is killed first, or two would write the same distance. A step beyond an end
// settles at once, which kills this glide before its closing call, so `onSettled` is emitted there
// instead.
void ScrollView::Glide(float to, float seconds, Ease ease) {
  glide.Kill();
  const auto step = [this](float at) {
    if (!Place(at)) Settle();
  };
  glide = Animate().RealTime().Value(Distance(), to, seconds, step, ease).Call([this] { onSettled.Emit(); });
}

void ScrollView::Settle() {
  glide.Kill();
  onSettled.Emit();
}

void ScrollView::Reveal(Node& node) {
  const float magnified = CanvasTransform().scale;
  // The gap is in canvas units and the scroll distance in the view's own: a gap of 150 at scale
  // 1.5 scrolls by 100.
  if (magnified > 0) ScrollTo(Distance() + Along(node.Position() - Position()) / magnified);
}

void ScrollView::Hold() {
  // Read before the kill, so that a tap which merely stops a glide still counts as a move and ends
  // in `onSettled`.
  moved = glide.IsPlaying();
  glide.Kill();
  speed = draggedSinceSample = 0;
  sampledAt = Now();
}

void ScrollView::Drag(Vec2 by) {
  moved = true;
  Place(Distance() - Along(by));
  draggedSinceSample -= Along(by);
  // Several drags may share one clock reading. Their distance is kept for the next sample, which
  // also avoids dividing by zero.
  if (Now() == sampledAt) return;
  const auto seconds = static_cast<float>(Now() - std::exchange(sampledAt, Now()));
  speed = Mix(speed, std::exchange(draggedSinceSample, 0) / seconds, 0.6f);
}

void ScrollView::LetGo(bool fling) {
  // A press that neither dragged nor stopped a glide ends without a signal.
  if (!std::exchange(moved, false)) return;
  if (!fling || Now() - sampledAt > kRestingFinger) return Settle();
  // A quartic ease sets out at four times its mean speed.
  const float reach = std::clamp(speed, -kFastestFling, kFastestFling) * kGlideSeconds / 4;
  // At 2000 units per second the reach is 450. It is not clamped to the range, so a fling keeps
  // its speed until it meets the end.
  Glide(Distance() + reach, kGlideSeconds, Ease::OutQuart);
}

void ScrollView::Draw(Canvas& canvas) {
  // The content may have shrunk since the last scroll.
  (sideways ? scroll.x : scroll.y) = std::min(Distance(), Range());
  Image::Draw(canvas);
}

std::optional<Rect> ScrollView::Bar() {
  const float range = Range(), view = Along(Bounds().Size());
  if (range <= 0) return std::nullopt;
  // The thumb takes the share of the view that is visible: a view of 400 with a range of 1200
  // gives 400 * 400 / 1600 = 100. It then travels the remaining 300.
  const float length = std::max(kShortestBar, view * view / (view + range));
  const float at = (view - length) * Distance() / range;
  return sideways ? Rect{at, Bounds().h - kBarWidth, length, kBarWidth}
                  : Rect{Bounds().w - kBarWidth, at, kBarWidth, length};
}

void ScrollView::DrawOverChildren(Canvas& canvas) {
  if (const auto bar = Bar()) canvas.Draw(Theme::Get().SpriteNamed("scroll-thumb"), *bar);
}

}  // namespace vm
