#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vm {

/// The nearest value that a 32-bit counter can hold.
constexpr int Saturate(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) { return Saturate(int64_t{a} + b); }
constexpr int SaturatingSubtract(int a, int b) { return Saturate(int64_t{a} - b); }
constexpr int SaturatingMultiply(int a, int b) { return Saturate(int64_t{a} * b); }

}  // namespace vm
