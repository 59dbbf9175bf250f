/*
 * Turns timers, frame queues, scene loads and tweens into things a routine can await. Each hands
 * the routine's resume callback to whatever will call it later.
 */
#include "engine/time/Routine.h"

#include "engine/Engine.h"
#include "engine/time/Scheduler.h"

namespace vm {

// The callback may outlast the routine, so it holds the fiber weakly; the lock also keeps the
// coroutine's frame alive while it runs.
void Waiting::await_suspend(Routine::Frame frame) {
  arm([frame, weak = frame.promise().fiber] {
    if (const auto fiber = weak.lock(); fiber && !fiber->owner.expired()) frame.resume();
  });
}

Waiting Seconds(float seconds) { return operator co_await(Engine::Get().Animate().Wait(seconds)); }

Waiting RealSeconds(float seconds) {
  return operator co_await(Engine::Get().Animate().RealTime().Wait(seconds));
}

Waiting NextFrame() {
  return Waiting([](Waiting::Resume resume) { Engine::Get().Time().nextFrame.push_back(std::move(resume)); });
}

Waiting EndOfFrame() {
  return Waiting(
      [](Waiting::Resume resume) { Engine::Get().Time().endOfFrame.push_back(std::move(resume)); });
}

Waiting LoadScene(std::string name) {
  return Waiting(
      [name = std::move(name)](Waiting::Resume resume) { Engine::Get().LoadScene(name, std::move(resume)); });
}

// A call added to an ended tween would not run, so an ended or paused one resumes the routine from
// a new timeline.
Waiting operator co_await(Tween tween) {
  return Waiting([tween](Waiting::Resume resume) mutable {
    (tween.IsPlaying() ? tween : Engine::Get().Animate()).Call(std::move(resume));
  });
}

}  // namespace vm
