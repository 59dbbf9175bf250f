/*
 * Builds and controls timelines through a handle that does not keep them alive: once a timeline is
 * gone, these calls do nothing. Each movement becomes a step whose `begin` reads the starting
 * value and returns the function that shows it at a given progress. Steps follow one another
 * unless Join comes between them, while Loop and RealTime apply to the whole timeline.
 */
#include "engine/time/Tween.h"

#include <cmath>

#include "engine/art/Theme.h"
#include "engine/time/Timeline.h"
#include "engine/widgets/Image.h"

namespace vm {
namespace {

/// Like `Along`, but without a corner at each key.
float Smoothly(const std::vector<float>& keys, float t) {
  // Two keys have no corner between them to smooth.
  if (keys.size() < 3) return Along(keys, t);
  const auto spans = static_cast<float>(keys.size() - 1);
  const float whole = std::floor(t * spans);
  // Eases within each span, so the motion comes to rest at every key. With three keys and t =
  // 0.125, a quarter of the first span has passed; the sine makes that about 0.15, and Along gets
  // 0.073.
  return Along(keys, (whole + Eased(Ease::InOutSine, t * spans - whole)) / spans);
}

// A track without keys leaves its property as it is, so another tween can drive it.
void ShowClip(Node& node, const Clip& clip, float t) {
  if (!clip.x.empty()) node.sway.x = Smoothly(clip.x, t);
  if (!clip.y.empty()) node.sway.y = Smoothly(clip.y, t);
  if (!clip.scale.empty()) node.scale = Smoothly(clip.scale, t);
  if (!clip.alpha.empty()) node.alpha = Smoothly(clip.alpha, t);
  if (clip.rotation.empty()) return;
  if (auto* image = dynamic_cast<Image*>(&node)) image->rotation = Smoothly(clip.rotation, t);
}

}  // namespace

Tween Tween::Add(float seconds, Ease ease, Begin begin, std::function<void()> call) {
  if (const auto line = timeline.lock()) {
    // A negative time counts as none, which keeps the timeline's length from shrinking.
    line->Add({.length = std::max(seconds, 0.0f),
               .ease = ease,
               .begin = std::move(begin),
               .call = std::move(call)});
  }
  return *this;
}

// The starting value is read when the step is reached, not when it is added, so chained movements
// go on from where the last one ended. At t == 1 the target is set exactly, without rounding from
// the mix. If the target object is gone, the step still takes its time but changes nothing.
template <class Target, class T, class Get, class Set>
Tween Tween::Change(Target& target, T to, float seconds, Ease ease, Get get, Set set) {
  return Add(seconds, ease, [=, handle = Handle(&target)] {
    return [=, from = handle ? get(*handle) : to](float t) {
      if (handle) set(*handle, t == 1 ? to : Mix(from, to, t));
    };
  });
}

template <class Target, class T>
Tween Tween::ChangeField(Target& target, T Target::*field, T to, float seconds, Ease ease) {
  return Change(target, to, seconds, ease, std::mem_fn(field),
                [field](Target& owner, T value) { owner.*field = value; });
}

Tween Tween::Wait(float seconds) { return Add(seconds, Ease::Linear, {}); }
// Having no length, the step is done the moment it is reached, so the action runs once in each
// round.
Tween Tween::Call(std::function<void()> action) { return Add(0, Ease::Linear, {}, std::move(action)); }

Tween Tween::Join() {
  // Holds for the next step added, and is used up by it even if it is the first.
  if (const auto line = timeline.lock()) line->joinNext = true;
  return *this;
}

Tween Tween::Value(float from, float to, float seconds, std::function<void(float)> apply, Ease ease) {
  return Add(seconds, ease, [=] { return [=](float t) { apply(t == 1 ? to : Mix(from, to, t)); }; });
}

Tween Tween::Move(Node& node, Vec2 to, float seconds, Ease ease) {
  return Change(node, to, seconds, ease, std::mem_fn(&Node::Position), std::mem_fn(&Node::SetPosition));
}

Tween Tween::Offset(Node& node, Vec2 to, float seconds, Ease ease) {
  return ChangeField(node, &Node::offset, to, seconds, ease);
}

Tween Tween::Scale(Node& node, float to, float seconds, Ease ease) {
  return ChangeField(node, &Node::scale, to, seconds, ease);
}

Tween Tween::Fade(Node& node, float to, float seconds, Ease ease) {
  return ChangeField(node, &Node::alpha, to, seconds, ease);
}

Tween Tween::Tint(Graphic& graphic, Color to, float seconds, Ease ease) {
  return ChangeField(graphic, &Graphic::color, to, seconds, ease);
}

Tween Tween::Fill(Image& image, float to, float seconds, Ease ease) {
  return ChangeField(image, &Image::fillAmount, to, seconds, ease);
}

Tween Tween::Rotate(Image& image, float degrees, float seconds, Ease ease) {
  return ChangeField(image, &Image::rotation, degrees, seconds, ease);
}

// Picks a new offset 40 times a second: over half a second, t = 0.5 falls in jolt 10 of 20. The
// strength fades with 1 - t, so the last call, at t = 1, leaves the sway at zero.
Tween Tween::Shake(Node& node, float strength, float seconds) {
  const auto rattle = [=, handle = Handle(&node)](float t) {
    const auto jolt = static_cast<uint32_t>(t * seconds * 40);
    if (handle) handle->sway = Vec2{Noise(1, jolt) - 0.5f, Noise(2, jolt) - 0.5f} * (2 * strength * (1 - t));
  };
  return Value(0, 1, seconds, rattle, Ease::Linear);
}

Tween Tween::Play(Node& node, std::string_view name) {
  const Clip& clip = Theme::Get().ClipNamed(name);
  // Loops the whole timeline, with whatever other steps it holds.
  if (clip.loop) Loop();
  // The clip is held by reference, so the theme must keep it for as long as the tween runs.
  const auto show = [&clip, handle = Handle(&node)](float t) {
    if (handle) ShowClip(*handle, clip, t);
  };
  return Value(0, 1, clip.seconds, show, Ease::Linear);
}

// Shifts the origin so that changing clocks makes no jump: 2 seconds into a running timeline, with
// the real clock at 50, the origin becomes 48.
Tween Tween::RealTime() {
  if (const auto line = timeline.lock()) {
    const double elapsed = line->Elapsed();
    line->realTime = true;
    line->origin = line->Now() - elapsed;
  }
  return *this;
}

Tween Tween::Loop() {
  if (const auto line = timeline.lock()) line->loop = true;
  return *this;
}

bool Tween::IsPlaying() const {
  const auto line = timeline.lock();
  return line && line->Alive() && !line->pausedAt;
}

void Tween::Pause() {
  // Elapsed reads this moment instead of the clock while it is set. A second Pause must not move
  // it.
  if (const auto line = timeline.lock(); line && !line->pausedAt) line->pausedAt = line->Now();
}

void Tween::Resume() {
  if (const auto line = timeline.lock(); line && line->pausedAt) {
    // Moves the origin by the length of the pause: with origin 2, paused at 5 and resumed at 9, it
    // becomes 6, and 3 seconds have still elapsed.
    line->origin += line->Now() - *line->pausedAt;
    line->pausedAt.reset();
  }
}

void Tween::Kill() {
  // Leaves values where they stand and runs no further callbacks; the scheduler drops the timeline
  // at its next Sweep.
  if (const auto line = timeline.lock()) line->ended = true;
}

// Takes every remaining step to its final value in order. Without callbacks, a routine awaiting
// the tween is not resumed either, since its resumption is itself a Call step.
void Tween::Complete(bool withCallbacks) {
  if (const auto line = timeline.lock()) {
    // Must come before Reach, which would otherwise start another round instead of ending.
    line->loop = false;
    line->Reach(line->length, withCallbacks);
  }
}

}  // namespace vm
