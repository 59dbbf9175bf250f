#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace vm::cloud {

/// The threads that a request waits for. A request that may hash a password waits only behind others of its
/// kind, so that a burst of sign-ins holds no thread that an upload or a download needs.
enum class Lane { kWork, kHashing };

/// Runs requests that have come in whole, each on a thread of its lane, in the order they came. One that
/// can't start within the deadline of its arrival isn't run: it is turned away at the deadline, also while
/// every thread of its lane is busy. Nothing that a job throws leaves its thread: it is logged, and the job
/// is over.
class Dispatch {
 public:
  using Clock = std::chrono::steady_clock;

  struct Job {
    Clock::time_point arrived;
    std::function<void()> run;
    std::function<void()> refuse;  // In place of run, when it is too late. It should be quick.
  };

  Dispatch(size_t workers, size_t hashers, Clock::duration deadline);
  /// Finishes.
  ~Dispatch();

  void Post(Lane lane, Job job);

  /// Takes no more jobs, and returns once every job taken has been run or turned away.
  void Finish();
  /// Takes no more jobs, turns away at once those that wait, and returns once those that run are over.
  void Abandon();

 private:
  class Queue;

  std::unique_ptr<Queue> work;
  std::unique_ptr<Queue> hashing;
};

}  // namespace vm::cloud
