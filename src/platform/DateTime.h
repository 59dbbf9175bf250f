#pragma once

#include <compare>
#include <cstdint>

namespace vm {

/// A calendar date and time, in ticks of 100 ns since 0001-01-01. The default is the minimum: "never".
struct DateTime {
  int64_t ticks = 0;

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace vm
