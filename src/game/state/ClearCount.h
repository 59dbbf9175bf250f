#pragma once

#include "game/state/Data.h"

namespace vm {

/// How many levels from Easy to `hardest` are cleared, over the stages from `firstStage` to `lastStage`.
inline int CountClears(StageType type, int firstStage, int lastStage, StageLevel hardest) {
  int count = 0;
  // No family is longer than this, so a wild `lastStage` costs nothing.
  constexpr int kLongestFamily = 100;
  for (int stage = firstStage; stage <= lastStage && stage < kLongestFamily; ++stage) {
    for (int level = 0; level <= static_cast<int>(hardest); ++level)
      count += Data::instance->IsClearStage(stage, static_cast<StageLevel>(level), type);
  }
  return count;
}

}  // namespace vm
