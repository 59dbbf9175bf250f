/*
 * Moves the clocks through a frame and wakes what falls due. Advance steps from one due moment to
 * the next, where callbacks may begin timelines or resume routines, and then shows the movements
 * under way. Removal is left to Sweep.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <limits>

namespace vm {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

Tween Scheduler::Begin(const Object& owner) {
  const auto& line = timelines.emplace_back(std::make_shared<Timeline>());
  line->clock = &clock;
  line->owner = owner.Life();
  line->origin = clock.scaled;
  return Tween(line);
}

// The fiber is stored and linked before the first resume, since the routine runs at once to its
// first wait, which takes a weak reference to it.
void Scheduler::Run(const Object& owner, Routine routine) {
  const auto fiber = std::make_shared<Fiber>(Fiber{std::move(routine), owner.Life()});
  fibers.push_back(fiber);
  fiber->routine.frame.promise().fiber = fiber;
  fiber->routine.frame.resume();
}

// Answers in real seconds: one scaled second left at a time scale of 0.5 is a wait of 2.
double Scheduler::WaitFor(const Timeline& line) const {
  if (!line.Alive() || line.pausedAt) return kNever;
  const double left = line.due - line.Elapsed();
  if (left <= Timeline::kInstant) return 0;
  if (line.realTime) return left;
  return timeScale > 0 ? left / timeScale : kNever;
}

void Scheduler::Pass(double realSeconds) {
  clock.real += realSeconds;
  clock.scaled += realSeconds * timeScale;
}

void Scheduler::Advance(double realSeconds) {
  while (true) {
    Timeline* first = nullptr;
    // The margin lets in a moment up to kInstant past the frame's end. Of timelines due that close
    // together, the earlier in the list goes first.
    double wait = realSeconds + 2 * Timeline::kInstant;
    for (const auto& line : timelines) {
      if (const double its = WaitFor(*line); its < wait - Timeline::kInstant) first = line.get(), wait = its;
    }
    if (!first) break;
    wait = std::min(wait, realSeconds);
    Pass(wait);
    realSeconds -= wait;
    // Callbacks may add timelines or change the time scale, so the search then starts afresh.
    first->Reach(first->due, true);
  }
  Pass(realSeconds);
  for (size_t i = 0; i < timelines.size(); ++i) {
    if (timelines[i]->Alive() && !timelines[i]->pausedAt) timelines[i]->Show();
  }
}

void Scheduler::Sweep() {
  std::erase_if(fibers,
                [](const auto& fiber) { return fiber->owner.expired() || fiber->routine.frame.done(); });
  std::erase_if(timelines, [](const auto& line) { return !line->Alive(); });
}

double Scheduler::SecondsUntilDue() const {
  double wait = nextFrame.empty() && endOfFrame.empty() ? kNever : 0;
  for (const auto& line : timelines) {
    if (line->Alive() && !line->pausedAt) wait = std::min(wait, line->Moving() ? 0 : WaitFor(*line));
  }
  return wait;
}

}  // namespace vm
