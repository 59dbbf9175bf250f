#pragma once

#include <cstdint>
#include <string>

#include "cloud/AccountStore.h"

namespace vm::cloud {

/// Shuts a name out after too many attempts, until it has been left alone for a while. The counts are in
/// the store, so every process that shares it sees the same ones.
class Throttle {
 public:
  Throttle(AccountStore& store, std::string kind, int allowedAttempts, int64_t pauseSeconds)
      : store(store), kind(std::move(kind)), allowedAttempts(allowedAttempts), pauseSeconds(pauseSeconds) {}

  /// Counts an attempt before it is made, so that a burst can't outrun the count; false when it is one too
  /// many.
  bool Admits(const std::string& name, int64_t now);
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
