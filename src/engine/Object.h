#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vm {

class Routine;
class Tween;

/// Anything that owns tweens, routines and subscriptions. They end when it does.
class Object {
 public:
  Object() = default;
  Object(const Object&) {}
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  /// A new, empty sequence that starts now, in scaled time.
  Tween Animate();
  Tween After(float seconds, std::function<void()> action);
  Tween Every(float seconds, std::function<void()> action);
  /// Runs a routine at once, up to its first wait.
  void Run(Routine routine);

  std::weak_ptr<void> Life() const {
    if (!life) life = std::make_shared<char>();
    return life;
  }

 private:
  mutable std::shared_ptr<void> life;
};

/// A reference that reads as empty once its target is gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : target(target), life(target ? target->Life() : std::weak_ptr<void>()) {}

  T* Get() const { return life.expired() ? nullptr : target; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* target = nullptr;
  std::weak_ptr<void> life;
};

/// A stream of events. A listener hears them for as long as its owner lives.
template <class... Arguments>
class Signal {
 public:
  void Connect(const Object& owner, std::function<void(Arguments...)> listener) {
    std::erase_if(slots, [](const Slot& slot) { return slot.life.expired(); });
    slots.push_back({owner.Life(), std::move(listener)});
  }
  void Clear() { slots.clear(); }

  void Emit(Arguments... arguments) const {
    // A copy, because listeners may connect and clear.
    for (const Slot& slot : std::vector(slots)) {
      if (!slot.life.expired()) slot.listener(arguments...);
    }
  }

 private:
  struct Slot {
    std::weak_ptr<void> life;
    std::function<void(Arguments...)> listener;
  };
  std::vector<Slot> slots;
};

}  // namespace vm
