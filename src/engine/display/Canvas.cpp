/*
 * Walks a tree of nodes and flattens it into a list of strokes in canvas units. Visit builds up
 * transform, clip, tint and zoom on the way down, the nodes' drawing calls turn them into strokes
 * through DrawStretched, and the outer state comes back when a node is done.
 */
#include "engine/display/Canvas.h"

namespace vm {
namespace {

constexpr float kOverhang = 60;  // How far a node's children may be expected to stick out of it.

}  // namespace

std::vector<Stroke> Canvas::Record(Node& root) {
  Canvas canvas;
  canvas.Visit(root);
  return std::move(canvas.strokes);
}

void Canvas::Visit(Node& node) {
  const State outer = state;
  state.transform = node.TransformWithin(outer.transform);
  state.tint = outer.tint.Faded(node.alpha);
  state.zoom *= node.zoom;
  // Bounds are tested only inside a narrowed clip, and a node found outside it takes its whole
  // subtree along.
  const bool clippedAway =
      outer.clip != kCanvasRect &&
      state.transform.Apply(node.Bounds()).Grown(kOverhang).Intersection(outer.clip).Empty();
  if (state.tint.a > 0 && state.transform.scale > 0 && !clippedAway) {
    if (node.clips) Clip(node.Bounds());
    node.PlaceChildren();
    node.Draw(*this);
    for (const auto& child : node.GetChildren()) {
      if (child->Active()) Visit(*child);
    }
    node.DrawOverChildren(*this);
  }
  state = outer;
}

void Canvas::DrawStretched(const Paintable& source, Rect where, Vec2 paintSize, Look look) {
  look.tint = look.tint * state.tint;
  look.greyed |= state.greyed;
  const Stroke stroke{&source,    source.id, state.transform.Apply(where), state.clip, paintSize,
                      state.zoom, look};
  if (look.tint.a == 0 || where.Empty() || stroke.Covered().Empty()) return;
  // Only the vertical extent is compared below, so the cover has to span the canvas. The erasing
  // comes before the push, or the new stroke would erase itself.
  if (const Rect cover = stroke.Covered(); source.opaque && look.tint.a == 255 && cover.w == kCanvas.x) {
    // A window hides the screen behind it, which then need not be drawn.
    std::erase_if(strokes, [cover](const Stroke& under) {
      return under.Covered().y >= cover.y && under.Covered().y + under.Covered().h <= cover.y + cover.h;
    });
  }
  strokes.push_back(stroke);
}

void Canvas::Press(Vec2 centre) {
  constexpr float kSunk = 0.96f;
  // Pulling the origin toward this pivot by the same factor as the scale keeps the centre in
  // place.
  const Vec2 pivot = state.transform.Apply(centre);
  // Something as large as the screen would bare its edges.
  if (centre.y < kCanvas.y / 4)
    state.transform = {Mix(pivot, state.transform.origin, kSunk), state.transform.scale * kSunk};
  state.tint = state.tint * Color::Of(0.82f, 0.82f, 0.86f);
}

void Canvas::Within(Rect clip, const std::function<void()>& draw) {
  const Rect outer = state.clip;
  Clip(clip);
  draw();
  // Only the clip is put back; other state that draw changes stays.
  state.clip = outer;
}

}  // namespace vm
