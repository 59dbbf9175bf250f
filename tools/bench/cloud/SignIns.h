#pragma once

#include <map>
#include <vector>

#include "PinnedServer.h"

namespace vm::bench {

/// What a burst of sign-ins for unknown accounts, all sent at once, does to one process on SQLite with eight
/// cores: how many it hashes a second, how long a player's download sent into the burst waits, and when the
/// last sign-in is answered.
struct SignInBurst {
  double hashedPerSecond = 0;  // The sign-ins answered 401, over the time until the last of them.
  double downloadSeconds = 0;
  double lastSeconds = 0;  // Until every sign-in had its answer, 401 or 503.
  std::map<int, int> answers;
};

/// The programs in turns, so that a busy moment of the machine falls on each of them.
std::vector<SignInBurst> MeasureSignInBursts(const std::vector<Program>& programs);

/// As the rows of a table in the README.
void PrintSignInBursts(const std::vector<Program>& programs, const std::vector<SignInBurst>& bursts);

}  // namespace vm::bench
