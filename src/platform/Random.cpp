#include "platform/Random.h"

#include "platform/DeviceState.h"

namespace vm::Random {
namespace {

/// SplitMix64, which is well mixed even from the small seeds that the game uses.
uint64_t Next() {
  uint64_t bits = DeviceState::Current().generator += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

}  // namespace

void Seed(uint32_t seed) {
  DeviceState::Current().generator = Device::Current().Options().seed.value_or(seed);
}

int Range(int from, int to) {
  if (to <= from) return from;
  // With 64 bits over a span of at most 32, the remainder's bias is below one in four billion.
  const auto span = static_cast<uint64_t>(int64_t{to} - from);
  return static_cast<int>(from + static_cast<int64_t>(Next() % span));
}

float Range(float from, float to) {
  const double share = static_cast<double>(Next() >> 32) / UINT32_MAX;
  return static_cast<float>(from + (static_cast<double>(to) - from) * share);
}

}  // namespace vm::Random
