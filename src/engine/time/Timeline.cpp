/*
 * Keeps the steps of one timeline and works out when it next needs attention. Reach begins and
 * finishes steps and sets `due`, which the scheduler waits for; Show only draws steps that Reach
 * has begun.
 */
#include "engine/time/Timeline.h"

#include <algorithm>
#include <utility>

namespace vm {

bool Timeline::Moving() const {
  return std::ranges::any_of(steps, [](const Step& step) { return step.apply && !step.done; });
}

void Timeline::Add(Step step) {
  // After a step of 2 seconds, a joined one of 3 also starts at 0, and the next starts at 3.
  // Starts never decrease, so Reach can stop at the first step that lies ahead.
  step.start = std::exchange(joinNext, false) && !steps.empty() ? steps.back().start : length;
  length = std::max(length, step.start + step.length);
  steps.push_back(std::move(step));
}

void Timeline::Reach(double elapsed, bool withCallbacks) {
  elapsed += kInstant;
  // By index: a callback may add steps.
  for (size_t i = 0; i < steps.size() && Alive() && steps[i].start <= elapsed; ++i) {
    Step& step = steps[i];
    if (step.done) continue;
    // A loop keeps `apply`, so later rounds start from the values read in the first.
    if (step.begin && !step.apply) step.apply = step.begin();
    step.done = step.start + step.length <= elapsed;
    if (step.done && step.apply) step.apply(1);
    // Runs a copy, because an action that adds steps may move the stored one while it runs.
    if (step.call && withCallbacks) std::function(step.call)();
  }
  due = length;
  for (const Step& step : steps) {
    if (!step.done) due = std::min(due, step.start <= elapsed ? step.start + step.length : step.start);
  }
  if (elapsed < length) return;
  // A loop without length must end too, or it would be due again forever.
  if (!loop || length <= kInstant) {
    ended = true;
    return;
  }
  origin += length;
  due = 0;
  for (Step& step : steps) step.done = false;
}

void Timeline::Show() {
  const double elapsed = Elapsed();
  for (Step& step : steps) {
    // In later rounds `apply` is already set before the step's turn, hence the check of its start.
    if (!step.apply || step.done || elapsed < step.start) continue;
    step.apply(Eased(step.ease, static_cast<float>((elapsed - step.start) / step.length)));
  }
}

}  // namespace vm
