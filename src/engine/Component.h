#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Markup.h"
#include "engine/Node.h"
#include "engine/time/Routine.h"

namespace vm {

class ComponentType;

/// The first component that passes the test, among those of this type name or, without a name, among all.
Component* FindComponent(std::string_view typeName, bool (*passes)(Component*));

/// The component of this class or interface, shown or not; null when the scene has none.
template <class T>
T* Find(std::string_view typeName = "") {
  return dynamic_cast<T*>(
      FindComponent(typeName, [](Component* any) { return dynamic_cast<T*>(any) != nullptr; }));
}

/// A template of the scene files, to make nodes from while the game runs.
class Prefab {
 public:
  /// Throws ContentError when there is no such template.
  explicit Prefab(std::string_view name);

  Node& Instantiate(Node& parent) const;
  /// Returns the new root as a widget, or its component.
  template <class T>
  T& Instantiate(Node& parent) const;

 private:
  const Blueprint* blueprint;
};

/// Behaviour attached to a node by its `component` attribute. Fields are bound where they are declared:
///
///     Text& goldText = Ref<Text>("goldText");  // The node under this one that says ref="goldText".
///     int card = Settings().Integer("card", 0);  // An attribute of this node.
class Component : public Object {
 public:
  /// A component elsewhere in the scene, looked up when it is first used.
  template <class T>
  class Link {
   public:
    Link(std::string typeName, const Component& from) : typeName(std::move(typeName)), from(&from) {}
    T* Get() const { return found ? found : found = Find<T>(typeName); }
    T& operator*() const {
      if (!Get()) from->Fail("a component that this one links to is not in the scene");
      return *found;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Get() != nullptr; }

   private:
    std::string typeName;
    const Component* from;
    mutable T* found = nullptr;
  };

  /// A scene reference, as tools see it.
  struct Field {
    std::string_view name;
    Node* node = nullptr;
    bool inList = false;
    std::function<Component*()> linked;
  };

  /// A node anywhere in the scene that says ref="Type.field", such as a window's badge on the home screen.
  template <class T = Node>
  class Far {
   public:
    Far(const Component& from, size_t index) : from(&from), index(index) {}
    T& operator*() const {
      const Field& field = from->fields[index];
      if (!field.node) from->Fail("nothing in the scene is bound to " + std::string(field.name));
      return Cast<T>(*field.node, field.name);
    }
    T* operator->() const { return &**this; }

   private:
    const Component* from;
    size_t index;
  };

  Component();
  Component(const Component&) = delete;
  ~Component() override;

  const ComponentType& Type() const { return type; }
  const std::vector<Field>& Fields() const { return fields; }
  template <class Self>
  static void ListOperations(auto&) {}

  Node& node;

 protected:
  /// When the node is first shown.
  virtual void Awake() {}
  /// After `Awake`, before the next picture is drawn.
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// After `WantFrames`, on every frame while shown. A still screen has only a few frames a second.
  virtual void Update() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  void WantFrames(bool wanted = true);

  // For field initialisers and constructors only. T is a widget or a component.
  template <class T = Node>
  T& Ref(std::string_view name) {
    return Cast<T>(*Claim(name, Arity::One).front(), name);
  }
  template <class T = Node>
  T* OptionalRef(std::string_view name) {
    const NodeList found = Claim(name, Arity::Optional);
    return found.empty() ? nullptr : &Cast<T>(*found.front(), name);
  }
  template <class T = Node>
  std::vector<T*> Refs(std::string_view name) {
    std::vector<T*> list;
    for (Node* found : Claim(name, Arity::Many)) list.push_back(&Cast<T>(*found, name));
    return list;
  }
  /// `name` must be a literal or live in a table. `typeName` picks one member of a family.
  template <class T>
  Link<T> Linked(std::string_view name, std::string typeName = "") {
    fields.push_back(
        {.name = name, .linked = [typeName] { return dynamic_cast<Component*>(Find<T>(typeName)); }});
    return {std::move(typeName), *this};
  }
  /// Bound once the whole scene is built, so not for use in a constructor.
  template <class T = Node>
  Far<T> FarRef(std::string_view name) {
    fields.push_back({.name = name});
    return {*this, fields.size() - 1};
  }
  static Attributes& Settings();

  /// This component's own node, as the widget that it is.
  template <class T>
  T& NodeAs() const {
    return Cast<T>(node, "component");
  }
  /// Throws ContentError with this node's file and line.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  friend class Engine;
  friend class Node;
  friend class Prefab;
  friend class SceneBuilder;
  enum class Arity { One, Optional, Many };

  template <class T>
  static T& Cast(Node& target, std::string_view name) {
    T* found = dynamic_cast<T*>(&target);
    if (!found) found = target.GetComponent<T>();
    if (!found) FailWrongKind(target, name);
    return *found;
  }
  [[noreturn]] static void FailWrongKind(const Node& target, std::string_view name);
  NodeList Claim(std::string_view name, Arity arity);
  void SetShown(bool value);

  const ComponentType& type;
  std::vector<Field> fields;
  bool shown = false, awake = false, started = false;
};

template <class T>
T& Prefab::Instantiate(Node& parent) const {
  return Component::Cast<T>(Instantiate(parent), "template");
}

}  // namespace vm

/// In a component's public part: its base class, then the operations that scenes and tools may call by name.
#define OPERATIONS(Base, ...)                    \
  template <class Self>                          \
  static void ListOperations(auto& type) {       \
    Base::template ListOperations<Self>(type);   \
    VM_REPEAT64(VM_LIST_OPERATIONS(__VA_ARGS__)) \
  }                                              \
  static_assert(true)

#define VM_LIST_OPERATIONS(name, ...) \
  type.Add(#name, &Self::name);       \
  __VA_OPT__(VM_LIST_AGAIN VM_PARENS(__VA_ARGS__))
#define VM_LIST_AGAIN() VM_LIST_OPERATIONS
#define VM_PARENS ()
#define VM_REPEAT64(...) VM_REPEAT16(VM_REPEAT16(VM_REPEAT16(VM_REPEAT16(__VA_ARGS__))))
#define VM_REPEAT16(...) VM_REPEAT4(VM_REPEAT4(VM_REPEAT4(VM_REPEAT4(__VA_ARGS__))))
#define VM_REPEAT4(...) VM_REPEAT1(VM_REPEAT1(VM_REPEAT1(VM_REPEAT1(__VA_ARGS__))))
#define VM_REPEAT1(...) VM_SAME(VM_SAME(__VA_ARGS__))
#define VM_SAME(...) __VA_ARGS__
