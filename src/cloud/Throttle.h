#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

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
  /// Takes back an attempt that came to nothing because the server failed on its way, as when the database
  /// went. Should the database not take it back now either, this process does before it next counts.
  void TakeBack(const std::string& name) noexcept;

 private:
  // Names owed an attempt, at most so many: beyond, the database has been gone for a while.
  static constexpr size_t kMostOwed = 4096;

  std::string Key(const std::string& name) const { return kind + ":" + name; }
  /// False when the database can't take the attempt back for now.
  bool TryRefund(const std::string& name) noexcept;
  void PayOwed();
  /// The attempts under the name that are still to be taken back, and don't count meanwhile.
  int Owed(const std::string& name);

  AccountStore& store;
  const std::string kind;
  const int allowedAttempts;
  const int64_t pauseSeconds;
  std::mutex mutex;
  std::vector<std::string> owed;
};

}  // namespace vm::cloud
