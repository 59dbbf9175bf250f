#pragma once

#include "engine/Node.h"
#include "engine/art/Artwork.h"

namespace vm {

struct Look {
  Color tint = kWhite;
  float rotation = 0;  // Degrees, clockwise.
  bool greyed = false, mirrored = false;

  bool operator==(const Look&) const = default;
};

/// One picture of a frame, in canvas units.
struct Stroke {
  const Paintable* source = nullptr;  // Good only until the scene next changes; `id` outlasts it.
  uint64_t id = 0;
  Rect target, clip;
  Vec2 paintSize;  // What it is painted at, before an animation stretches it over `target`.
  float zoom = 1;
  Look look;

  Rect Covered() const {
    return target.Grown(look.rotation != 0 ? std::max(target.w, target.h) / 2 : 0).Intersection(clip);
  }
  bool operator==(const Stroke&) const = default;
};

/// Collects what a tree of nodes shows, from back to front. Two equal lists are the same picture.
class Canvas {
 public:
  static std::vector<Stroke> Record(Node& root);

  /// `where` is in the units of the node being drawn.
  void Draw(const Paintable& source, Rect where, Look look = {}) {
    DrawStretched(source, where, where.Size(), look);
  }
  void DrawStretched(const Paintable& source, Rect where, Vec2 paintSize, Look look);

  // These last until the node being drawn and its children are done.
  void Clip(Rect to) { state.clip = state.clip.Intersection(state.transform.Apply(to)); }
  void GreyOut() { state.greyed = true; }
  void Press(Vec2 centre);

  /// For a widget's own clipping, which its children don't share.
  void Within(Rect clip, const std::function<void()>& draw);

 private:
  struct State {
    Transform transform;
    Rect clip = kCanvasRect;
    Color tint = kWhite;
    float zoom = 1;
    bool greyed = false;
  };

  void Visit(Node& node);

  State state;
  std::vector<Stroke> strokes;
};

}  // namespace vm
