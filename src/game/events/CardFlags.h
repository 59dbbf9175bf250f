#pragma once

#include <string>

#include "game/state/Milestone.h"

namespace vm {

/// A saved flag that lifts a lock of a token exchange, and the clear that earns it.
struct CardFlag {
  std::string key;
  Milestone earnedBy;
};

/// Throws std::out_of_range when the family has no flag of that number.
CardFlag CardFlagOf(StageType family, int number);
/// Writes each flag of the family whose stage is cleared, without a flush. The job ladders write their own.
void WriteCardFlags(StageType family);

}  // namespace vm
