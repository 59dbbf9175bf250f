/*
 * Maps the share of a movement's time that has passed to the share of the way it has come. The
 * power curves come from one function, mirrored to slow at the end, or halved and joined to do
 * both.
 */
#include "engine/time/Ease.h"

#include <cmath>
#include <numbers>

namespace vm {
namespace {

float In(float t, float power) { return std::pow(t, power); }
float Out(float t, float power) { return 1 - In(1 - t, power); }
float InOut(float t, float power) { return t < 0.5f ? In(2 * t, power) / 2 : 1 - In(2 - 2 * t, power) / 2; }
// Dips below zero before it rises: at 0.5 it gives 0.25 * (1.35 - 1.70), about -0.09.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }
// The cosine is zero where t * t is 1/7, 3/7, 5/7 and 1, so the curve touches 1 there, and the
// falling power makes each dip between shallower.
float Bounce(float t) {
  return 1 - std::abs(std::cos(t * t * 3.5f * std::numbers::pi_v<float>)) * In(1 - t, 1.5f);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t >= 1) return 1;
  switch (ease) {
    // clang-format off
    case Ease::Linear: return t;
    case Ease::InQuad: return In(t, 2);
    case Ease::OutQuad: return Out(t, 2);
    case Ease::InOutQuad: return InOut(t, 2);
    case Ease::InCubic: return In(t, 3);
    case Ease::OutCubic: return Out(t, 3);
    case Ease::InOutCubic: return InOut(t, 3);
    case Ease::InQuart: return In(t, 4);
    case Ease::OutQuart: return Out(t, 4);
    case Ease::InQuint: return In(t, 5);
    case Ease::OutQuint: return Out(t, 5);
    case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return 1 - Back(1 - t);
    case Ease::OutBounce: return Bounce(t);
      // clang-format on
  }
  return t;
}

}  // namespace vm
