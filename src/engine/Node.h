#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Layout.h"
#include "engine/Object.h"

namespace vm {

class Canvas;
class Component;
struct Blueprint;

struct Pointer {
  Vec2 at;  // On the canvas.
  bool cancelled =
      false;  // The press ended because a scroll view took it over, or the game lost the pointer.
};

struct PointerSignals {
  Signal<const Pointer&> down, move, up;
};

/// Maps a node's own units to the canvas.
struct Transform {
  Vec2 origin;
  float scale = 1;

  Vec2 Apply(Vec2 point) const { return origin + point * scale; }
  Rect Apply(Rect r) const {
    return {origin.x + r.x * scale, origin.y + r.y * scale, r.w * scale, r.h * scale};
  }
};

/// A box in the scene's tree. Widgets are nodes that also draw something or answer presses.
class Node : public Object {
 public:
  using Children = std::vector<std::unique_ptr<Node>>;

  Node();
  Node(const Node&);
  ~Node() override;

  // The tree. Later children are drawn on top.
  Node* Parent() const { return links.parent; }
  const Children& GetChildren() const { return links.children; }
  std::string Name() const;
  /// The nearest descendant with this `name`; a ContentError when there is none of that type.
  template <class T = Node>
  T& Child(std::string_view name) {
    T* found = dynamic_cast<T*>(FindChild(name));
    if (!found) FailMissing(name);
    return *found;
  }
  Node* FindChild(std::string_view name);
  template <class T>
  T* GetComponent() const {
    for (const auto& component : links.components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return links.components; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();
  /// Hides the node now and removes it at the frame's end.
  void Destroy();
  void DestroyChildren();

  void SetActive(bool value);
  bool Active() const { return active; }
  /// It and all above it are active.
  bool Shown() const;
  /// It and all above it are interactable.
  bool Interactable() const;

  // Place. Layout is worked out when it is asked for, so these are always current.
  Vec2 Size();
  void SetSize(Vec2 size);
  Rect CanvasRect();
  /// The centre, on the canvas.
  Vec2 Position();
  void SetPosition(Vec2 position);

  /// Listening here makes the node take presses.
  PointerSignals& OnPointer();

  Vec2 offset;      // From where the layout puts it.
  Vec2 sway;        // A further offset, left to shakes and clips.
  float scale = 1;  // About the centre, for animation: the picture is stretched.
  float zoom = 1;   // The same, but painted sharp at that size.
  float alpha = 1;  // Of the node and all under it, like the next two.
  bool interactable = true;
  bool letsPressesThrough = false;
  bool takesPresses = false;  // Keeps presses from whatever lies behind.
  bool clips = false;

  // For widgets and the engine.
  virtual std::unique_ptr<Node> Clone() const { return std::make_unique<Node>(*this); }
  virtual void Configure(Attributes& attributes);
  virtual void Draw(Canvas&) {}
  virtual void DrawOverChildren(Canvas&) {}
  virtual void PointerDown(const Pointer& pointer);
  virtual void PointerMove(const Pointer& pointer);
  virtual void PointerUp(const Pointer& pointer);
  /// A tap that began and ended on it while it was not interactable.
  virtual void PointerRefused(const Pointer&) {}
  Transform TransformWithin(const Transform& parent) const;
  /// Its own box in its own units, as last placed.
  Rect Bounds() const { return {0, 0, box.w, box.h}; }
  Transform CanvasTransform();
  void PlaceChildren();
  const Blueprint* Origin() const { return blueprint; }

 protected:
  /// The size that the node's content asks for when it may be `width` wide.
  virtual Vec2 ContentSize(float width);
  void ContentChanged();
  Vec2 ChildrenExtent();
  /// Keeps lanes clear of children for a scroll bar, as far as the padding doesn't already: one `lane.x` wide
  /// along the right edge, one `lane.y` high along the bottom edge.
  void KeepBarLane(Vec2 lane) { layout.barLane = lane; }

  Vec2 scroll;  // Moves the children only.

 private:
  friend class Engine;
  friend class SceneBuilder;
  friend class SceneLibrary;

  /// What a clone does not inherit.
  struct Links {
    Links();
    Links(const Links&);
    ~Links();

    Node* parent = nullptr;
    Children children;
    std::vector<std::unique_ptr<Component>> components;
    std::unique_ptr<PointerSignals> pointer;
  };

  [[noreturn]] void FailMissing(std::string_view name) const;
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void TellComponents(bool shown);
  void LayoutChanged();
  void EnsurePlaced();
  void Place(Rect rect);
  Vec2 WantedSize(Vec2 room);
  void PlaceInLine(Rect room, bool across);
  void PlaceInGrid(Rect room);
  void PlaceShrunk(Rect room);

  Links links;
  const Blueprint* blueprint = nullptr;
  int serial = 0;  // Tells the instances of one template apart.
  Span horizontal, vertical;
  Layout layout;
  Rect box = kCanvasRect;  // In the parent's units.
  bool active = true, destroyed = false, childrenPlaced = false;
};

using NodeList = std::vector<Node*>;

/// Shows entry `index` and hides the others; an index outside the list hides them all.
template <class List>
void ShowOnly(const List& nodes, int index) {
  for (int i = 0; const auto& node : nodes) node->SetActive(i++ == index);
}

}  // namespace vm
