#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/time/Ease.h"

namespace vm {

/// The two clocks that frames move: seconds as they pass, and seconds multiplied by the time scale.
struct FrameClock {
  double real = 0, scaled = 0;
};

/// The steps behind a `Tween`, and how far they have come.
struct Timeline {
  using Apply = std::function<void(float)>;
  static constexpr double kInstant = 1e-6;  // Times this close are the same moment.

  struct Step {
    double start = 0, length = 0;
    Ease ease = Ease::Linear;
    std::function<Apply()> begin;  // Reads the starting values when the step is reached.
    std::function<void()> call;
    Apply apply;
    bool done = false;
  };

  double Now() const { return realTime ? clock->real : clock->scaled; }
  double Elapsed() const { return pausedAt.value_or(Now()) - origin; }
  bool Alive() const { return !ended && !owner.expired(); }
  bool Moving() const;

  void Add(Step step);
  /// Begins and finishes, in order, every step that is due `elapsed` seconds in.
  void Reach(double elapsed, bool withCallbacks);
  /// Shows the steps under way as they stand now.
  void Show();

  const FrameClock* clock = nullptr;
  std::weak_ptr<void> owner;
  std::vector<Step> steps;
  double origin = 0, length = 0;
  double due = 0;  // Seconds in at which a step next begins or ends.
  std::optional<double> pausedAt;
  bool realTime = false, loop = false, ended = false, joinNext = false;
};

}  // namespace vm
