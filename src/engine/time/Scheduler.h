#pragma once

#include "engine/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/Timeline.h"

namespace vm {

/// Runs tweens and routines. Inside a frame it stops the clock at every moment when something is due, so
/// what that starts begins on time, and nothing depends on the frame rate.
class Scheduler {
 public:
  Tween Begin(const Object& owner);
  void Run(const Object& owner, Routine routine);

  void Advance(double realSeconds);
  /// Forgets what has ended or lost its owner.
  void Sweep();
  /// Real seconds until something needs a frame.
  double SecondsUntilDue() const;

  FrameClock clock;
  float timeScale = 1;
  std::vector<std::function<void()>> nextFrame, endOfFrame;

 private:
  double WaitFor(const Timeline& line) const;
  void Pass(double realSeconds);

  std::vector<std::shared_ptr<Timeline>> timelines;
  std::vector<std::shared_ptr<Fiber>> fibers;
};

}  // namespace vm
