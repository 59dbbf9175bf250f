#pragma once

namespace vm {

/// The player's rank: the counted stages cleared, each on Easy, Normal and Hard.
int CountRank();
/// The same for the missions, which count most events on Easy alone: 114 at most.
int CountCompletedStages();

}  // namespace vm
