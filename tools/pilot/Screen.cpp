/*
 * Turns the engine's node tree into what a player could see and press. Listing nodes lays out
 * children and carries a transform and a clip rectangle down the tree, so a parent comes before
 * its children. Press points come from the engine's own hit test, and so depend on what lies on
 * top at that moment.
 */
#include "pilot/Screen.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "platform/Format.h"

namespace vm::Screen {
namespace {

void Collect(Node& parent, const Transform& transform, Rect clip, NodeList& nodes) {
  parent.PlaceChildren();
  for (const auto& child : parent.GetChildren()) {
    if (!child->Active() || child->alpha <= 0) continue;
    const Transform own = child->TransformWithin(transform);
    const Rect visible = own.Apply(child->Bounds()).Intersection(clip);
    if (!visible.Empty()) nodes.push_back(child.get());
    // A child out of view is still searched unless it clips, because its own children may reach
    // beyond its bounds.
    if (!child->clips || !visible.Empty()) Collect(*child, own, child->clips ? visible : clip, nodes);
  }
}

}  // namespace

std::string PathOf(const Node& node) {
  const Node* parent = node.Parent();
  // The root's name is left out, as NodeAt starts below it: B in A under the root gives "A/B".
  return parent && parent->Parent() ? PathOf(*parent) + "/" + node.Name() : node.Name();
}

Node* NodeAt(std::string_view path) {
  Node* node = &Engine::Get().Root();
  for (const std::string& name : Split(path, '/')) {
    // Where siblings share a name, the first one is taken.
    const auto found = std::ranges::find(node->GetChildren(), name, &Node::Name);
    if (found == node->GetChildren().end()) return nullptr;
    node = found->get();
  }
  return node;
}

NodeList Nodes() { return NodesUnder(Engine::Get().Root()); }

NodeList NodesUnder(Node& parent) {
  NodeList nodes;
  Collect(parent, parent.CanvasTransform(), kCanvasRect, nodes);
  return nodes;
}

std::optional<Vec2> PressPoint(Node& node) {
  if (!node.takesPresses || !node.Shown() || !node.Interactable()) return std::nullopt;
  const Rect rect = node.CanvasRect();
  // The centre first; then towards the edges, for a card that lies partly under another.
  for (const float down : {0.5f, 0.15f, 0.85f}) {
    for (const float across : {0.5f, 0.12f, 0.88f}) {
      const Vec2 point{rect.x + rect.w * across, rect.y + rect.h * down};
      if (Engine::Get().GetInput().HitTest(point) == &node) return point;
    }
  }
  return std::nullopt;
}

}  // namespace vm::Screen
