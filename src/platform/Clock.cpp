/*
 * Reads the time from the device state's manual clock when one is set, and from the system clock
 * otherwise. Local time is derived from the UTC reading, so a manual clock moves both.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cmath>

#include "platform/DeviceState.h"

namespace vm::Clock {

DateTime UtcNow() {
  if (const DeviceState* state = DeviceState::Find(); state && state->manualUtc) return *state->manualUtc;
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixSeconds(0).AddTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

DateTime LocalNow() { return UtcNow().ToLocal(); }

void Advance(double seconds) {
  DeviceState& state = DeviceState::Current();
  if (!state.manualUtc || !std::isfinite(seconds)) return;
  double whole = 0;
  // Ticks are whole, so the rounding error is carried over: two advances of 0.4 ticks add 0 and
  // then 1, leaving -0.2 for the next.
  const double ticks = std::modf(seconds, &whole) * DateTime::kTicksPerSecond + state.leftoverTicks;
  state.leftoverTicks = ticks - std::round(ticks);
  state.manualUtc = state.manualUtc->AddSeconds(whole).AddTicks(std::llround(ticks));
}

double Monotonic() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace vm::Clock
