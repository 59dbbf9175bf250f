#pragma once

#include <cstdint>
#include <string>

#include "cloud/AccountStore.h"

namespace vm::cloud {

/// Lets a name make so many attempts in a spell of pauseSeconds, which starts with its first attempt, and
/// shuts it out for the rest of the spell after that. The counts are in the store, so every process that
/// shares it sees the same ones.
class Throttle {
 public:
  Throttle(AccountStore& store, std::string kind, int allowedAttempts, int64_t pauseSeconds)
      : store(store), kind(std::move(kind)), allowedAttempts(allowedAttempts), pauseSeconds(pauseSeconds) {}

  /// Counts an attempt before it is made, so that a burst can't outrun the count. Gives 0 when the attempt
  /// may go ahead, and otherwise the seconds until the name may try again, at most pauseSeconds.
  int64_t SecondsShut(const std::string& name, int64_t now);
  /// Takes back an attempt that succeeded.
  void Refund(const std::string& name);
  void Forgive(const std::string& name);

 private:
  std::string Key(const std::string& name) const { return kind + ":" + name; }

  AccountStore& store;
  const std::string kind;
  const int allowedAttempts;
  const int64_t pauseSeconds;
};

}  // namespace vm::cloud
