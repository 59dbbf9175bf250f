#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/time/Ease.h"

namespace vm {

class Graphic;
class Image;
class Node;
struct Timeline;

/// A running sequence of steps, each starting when those before it have ended:
///
///     Animate().Move(card, slot, 0.4f).Join().Fade(card, 1, 0.2f).Wait(0.5f).Call([this] { TurnEnd(); });
///
/// It is a handle: it can be copied, kept or dropped, and does nothing once the sequence has ended.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

  Tween Wait(float seconds);
  Tween Call(std::function<void()> action);
  /// Makes the next step start together with the last one.
  Tween Join();

  Tween Value(float from, float to, float seconds, std::function<void(float)> apply,
              Ease ease = Ease::OutQuad);
  /// Moves the node's centre to a point of the canvas.
  Tween Move(Node& node, Vec2 to, float seconds, Ease ease = Ease::OutQuad);
  /// Moves the node to an offset from where its layout puts it.
  Tween Offset(Node& node, Vec2 to, float seconds, Ease ease = Ease::OutQuad);
  Tween Scale(Node& node, float to, float seconds, Ease ease = Ease::OutQuad);
  Tween Fade(Node& node, float to, float seconds, Ease ease = Ease::OutQuad);
  Tween Tint(Graphic& graphic, Color to, float seconds, Ease ease = Ease::OutQuad);
  Tween Fill(Image& image, float to, float seconds, Ease ease = Ease::OutQuad);
  Tween Rotate(Image& image, float degrees, float seconds, Ease ease = Ease::OutQuad);
  /// Rattles a node; rattling the scene's root shakes the camera.
  Tween Shake(Node& node, float strength, float seconds);
  /// Plays a clip of the theme. A looping clip loops the sequence.
  Tween Play(Node& node, std::string_view clip);

  /// Ignores the time scale.
  Tween RealTime();
  Tween Loop();

  bool IsPlaying() const;
  void Pause();
  void Resume();
  /// Stops where it stands.
  void Kill();
  /// Jumps to the end.
  void Complete(bool withCallbacks = false);

 private:
  using Begin = std::function<std::function<void(float)>()>;
  Tween Add(float seconds, Ease ease, Begin begin, std::function<void()> call = {});
  template <class Target, class T, class Get, class Set>
  Tween Change(Target& target, T to, float seconds, Ease ease, Get get, Set set);
  template <class Target, class T>
  Tween ChangeField(Target& target, T Target::*field, T to, float seconds, Ease ease);

  std::weak_ptr<Timeline> timeline;
};

}  // namespace vm
