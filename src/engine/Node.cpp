/*
 * Keeps the scene tree: a node owns its children and reaches its parent through a plain pointer,
 * which Adopt sets and Detach clears. Whether a node is shown or interactable is found by walking
 * up to the root, while a change of visibility is passed down to the components of active nodes.
 * Canvas positions are worked out on request, from the root downwards. Destroy only hides a node
 * and queues it with the engine.
 */
#include "engine/Node.h"

#include <deque>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/scene/Blueprint.h"
#include "platform/Format.h"

namespace vm {

Node::Links::Links() = default;
// Copies nothing on purpose: the defaulted copy of Node then yields a clone with no parent,
// children, components or listeners.
Node::Links::Links(const Links&) {}
Node::Links::~Links() = default;

Node::Node() = default;
Node::Node(const Node&) = default;
Node::~Node() = default;

std::string Node::Name() const {
  if (!blueprint) return "";
  return serial ? Format("{0}#{1}", blueprint->name, serial) : blueprint->name;
}

Node* Node::FindChild(std::string_view name) {
  // Breadth first, so the nearest match wins. A destroyed node is passed over, but its children
  // are still searched. Descendants must have a blueprint.
  for (std::deque<Node*> queue{this}; !queue.empty(); queue.pop_front()) {
    for (const auto& child : queue.front()->links.children) {
      if (child->blueprint->name == name && !child->destroyed) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

void Node::FailMissing(std::string_view name) const {
  blueprint->place.Fail(Format("nothing of the right kind is named '{0}' in here", name));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->links.parent = this;
  Node& adopted = *links.children.emplace_back(std::move(child));
  adopted.LayoutChanged();
  return adopted;
}

std::unique_ptr<Node> Node::Detach() {
  LayoutChanged();
  Children& siblings = links.parent->links.children;
  const auto place = siblings.begin() + SiblingIndex();
  // Taken out before the erase, which would otherwise delete the node.
  auto self = std::move(*place);
  siblings.erase(place);
  links.parent = nullptr;
  return self;
}

int Node::SiblingIndex() const {
  const Children& siblings = links.parent->links.children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// The index counts the siblings without this node: in A B C, moving A to 1 gives B A C.
// BringToFront passes 3 there, which is clamped to 2.
void Node::SetSiblingIndex(int index) {
  Children& siblings = links.parent->links.children;
  auto self = std::move(siblings[SiblingIndex()]);
  std::erase(siblings, nullptr);
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                  std::move(self));
  LayoutChanged();
}

void Node::BringToFront() { SetSiblingIndex(static_cast<int>(links.parent->links.children.size())); }

void Node::Destroy() {
  if (destroyed) return;
  // Must come before the flag is set, because SetActive ignores destroyed nodes.
  SetActive(false);
  destroyed = true;
  Engine::Get().doomed.emplace_back(this);
}

void Node::DestroyChildren() {
  for (size_t i = 0; i < links.children.size(); ++i) links.children[i]->Destroy();
}

void Node::SetActive(bool value) {
  if (active == value || destroyed) return;
  active = value;
  LayoutChanged();
  if (links.parent && links.parent->Shown()) TellComponents(value);
}

// By index, and asking again each time: a component that wakes may add nodes or hide its own.
void Node::TellComponents(bool shown) {
  // Shown is asked again for each component, so if one hides the node, those after it are told
  // false.
  for (const auto& component : links.components) component->SetShown(shown && Shown());
  for (size_t i = 0; i < links.children.size(); ++i) {
    if (links.children[i]->active) links.children[i]->TellComponents(shown);
  }
}

bool Node::Shown() const { return active && (!links.parent || links.parent->Shown()); }

bool Node::Interactable() const { return interactable && (!links.parent || links.parent->Interactable()); }

Transform Node::TransformWithin(const Transform& parent) const {
  const Vec2 scrolled = links.parent ? links.parent->scroll : Vec2{};
  const float own = parent.scale * scale * zoom;
  // Subtracting half the scaled size keeps the centre fixed: a 100 by 50 box at the origin, at
  // scale 2 in an unscaled parent, starts at (-50, -25).
  return {parent.Apply(box.Centre() + offset + sway - scrolled) - box.Size() * (own / 2), own};
}

Transform Node::CanvasTransform() {
  if (!links.parent) return {};
  const Transform parent = links.parent->CanvasTransform();
  // The recursion above has already placed the parent itself; now this node's box is brought up to
  // date before it is read.
  links.parent->PlaceChildren();
  return TransformWithin(parent);
}

Rect Node::CanvasRect() {
  const Transform transform = CanvasTransform();
  return transform.Apply(Bounds());
}

Vec2 Node::Position() { return CanvasRect().Centre(); }

void Node::SetPosition(Vec2 position) {
  const float parentScale = links.parent->CanvasTransform().scale;
  // Turns a canvas distance into the parent's units: under a scale of 2, moving by 10 adds 5 to
  // the offset. At scale 0 no offset would do, so it stays.
  if (parentScale != 0) offset = offset + (position - Position()) * (1 / parentScale);
}

PointerSignals& Node::OnPointer() {
  if (!links.pointer) links.pointer = std::make_unique<PointerSignals>();
  takesPresses = true;
  return *links.pointer;
}

void Node::PointerDown(const Pointer& pointer) {
  if (links.pointer) links.pointer->down.Emit(pointer);
}

void Node::PointerMove(const Pointer& pointer) {
  if (links.pointer) links.pointer->move.Emit(pointer);
}

void Node::PointerUp(const Pointer& pointer) {
  if (links.pointer) links.pointer->up.Emit(pointer);
}

}  // namespace vm
