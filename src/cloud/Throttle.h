#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace vm::cloud {

/// Shuts a name out after too many failures, until it has been left alone for a while. Thread-safe.
class Throttle {
 public:
  Throttle(int allowedFailures, int64_t pauseSeconds)
      : allowedFailures(allowedFailures), pauseSeconds(pauseSeconds) {}

  bool Blocks(const std::string& name, int64_t now);
  void CountFailure(const std::string& name, int64_t now);
  void Forgive(const std::string& name);

 private:
  struct Failures {
    int count = 0;
    int64_t forgottenAt = 0;
  };

  const int allowedFailures;
  const int64_t pauseSeconds;
  std::mutex mutex;
  std::map<std::string, Failures> failures;
};

}  // namespace vm::cloud
