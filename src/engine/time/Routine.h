#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/time/Tween.h"

namespace vm {

struct Fiber;

/// A flow that reads from top to bottom and waits with `co_await`. Start it with `Object::Run`, or await it
/// from another routine. Pass its arguments by value: it outlives the call that made it.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        return self.promise().caller;
      }
    };
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::weak_ptr<Fiber> fiber;
    std::coroutine_handle<> caller = std::noop_coroutine();
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) {
    frame.promise().fiber = caller.promise().fiber;
    frame.promise().caller = caller;
    return frame;
  }
  void await_resume() const {}

 private:
  friend class Scheduler;
  explicit Routine(Frame frame) : frame(frame) {}
  Frame frame;
};

/// A started routine and the owner it ends with.
struct Fiber {
  Routine routine;
  std::weak_ptr<void> owner;
};

/// Something to `co_await`. `arm` is handed the function that lets the routine go on.
class [[nodiscard]] Waiting : public std::suspend_always {
 public:
  using Resume = std::function<void()>;
  explicit Waiting(std::function<void(Resume)> arm) : arm(std::move(arm)) {}
  void await_suspend(Routine::Frame frame);

 private:
  std::function<void(Resume)> arm;
};

Waiting Seconds(float seconds);
Waiting RealSeconds(float seconds);
Waiting NextFrame();
Waiting EndOfFrame();
/// Goes on once the scene's components have started. Only a routine that `Engine::Get()` runs outlives the
/// load.
Waiting LoadScene(std::string name);
/// Waits for the tween's end. A killed tween never ends.
Waiting operator co_await(Tween tween);

}  // namespace vm
