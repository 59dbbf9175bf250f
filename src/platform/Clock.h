#pragma once

#include "platform/DateTime.h"

/// The only source of the time of day.
namespace vm::Clock {

DateTime UtcNow();
DateTime LocalNow();
/// Moves a manual clock, forward or back. The system clock moves by itself and ignores this.
void Advance(double seconds);
/// Seconds that only ever grow, for pacing frames.
double Monotonic();

}  // namespace vm::Clock
