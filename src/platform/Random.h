#pragma once

#include <cstdint>

/// The run's one generator. Its arithmetic is its own, so a seed gives the same game everywhere.
namespace vm::Random {

void Seed(uint32_t seed);
/// Uniform in [from, to); `from` when the range is empty.
int Range(int from, int to);
/// Uniform in [from, to].
float Range(float from, float to);

}  // namespace vm::Random
