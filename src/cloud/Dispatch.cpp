#include "cloud/Dispatch.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "cloud/Contained.h"

namespace vm::cloud {
namespace {

/// Runs a part of a job, so that whatever it throws ends only the job.
void Guarded(const std::function<void()>& part) noexcept {
  Contained(part, [] {});
}

}  // namespace

/// The jobs of one lane, its threads, and a watcher that turns away the jobs whose time to start is over.
class Dispatch::Queue {
 public:
  Queue(size_t threads, Clock::duration deadline) : deadline(deadline) {
    for (size_t i = 0; i < threads; ++i) runners.emplace_back([this] { Run(); });
    watcher = std::thread([this] { Watch(); });
  }

  ~Queue() {
    Close(false);
    Join();
  }

  void Post(Job job) {
    std::unique_lock lock(mutex);
    if (closed) {
      lock.unlock();
      return Guarded(job.refuse);
    }
    jobs.push_back(std::move(job));
    ready.notify_one();
    if (jobs.size() == 1) due.notify_one();
  }

  /// Takes no more jobs; those that wait are turned away at once when abandoned.
  void Close(bool abandon) {
    std::deque<Job> waiting;
    {
      const std::lock_guard lock(mutex);
      closed = true;
      if (abandon) waiting.swap(jobs);
    }
    for (const Job& job : waiting) Guarded(job.refuse);
    ready.notify_all();
    due.notify_all();
  }

  /// Returns once a closed queue is empty and its threads are done.
  void Join() {
    for (std::thread& runner : runners) {
      if (runner.joinable()) runner.join();
    }
    if (watcher.joinable()) watcher.join();
  }

 private:
  bool Late(const Job& job) const { return Clock::now() >= job.arrived + deadline; }

  void Run() {
    for (;;) {
      std::unique_lock lock(mutex);
      ready.wait(lock, [this] { return !jobs.empty() || closed; });
      if (jobs.empty()) return;
      const Job job = std::move(jobs.front());
      jobs.pop_front();
      if (jobs.empty()) due.notify_one();  // The watcher may rest, or end.
      lock.unlock();
      Guarded(Late(job) ? job.refuse : job.run);
    }
  }

  /// The jobs wait in the order they came, so the first is always the first whose time is up.
  void Watch() {
    std::unique_lock lock(mutex);
    for (;;) {
      if (jobs.empty()) {
        if (closed) return;
        due.wait(lock);
      } else if (!Late(jobs.front())) {
        due.wait_until(lock, jobs.front().arrived + deadline);
      } else {
        const Job job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        Guarded(job.refuse);
        lock.lock();
      }
    }
  }

  const Clock::duration deadline;
  std::mutex mutex;
  std::condition_variable ready;  // For the runners: a job is in, or the queue closes.
  std::condition_variable due;    // For the watcher: the first job changed, or the queue closes.
  std::deque<Job> jobs;
  bool closed = false;
  std::vector<std::thread> runners;
  std::thread watcher;
};

Dispatch::Dispatch(size_t workers, size_t hashers, Clock::duration deadline)
    : work(std::make_unique<Queue>(workers, deadline)), hashing(std::make_unique<Queue>(hashers, deadline)) {}

Dispatch::~Dispatch() { Finish(); }

void Dispatch::Post(Lane lane, Job job) { (lane == Lane::kHashing ? hashing : work)->Post(std::move(job)); }

void Dispatch::Finish() {
  work->Close(false);
  hashing->Close(false);
  work->Join();
  hashing->Join();
}

void Dispatch::Abandon() {
  work->Close(true);
  hashing->Close(true);
  work->Join();
  hashing->Join();
}

}  // namespace vm::cloud
