#include "cloud/Throttle.h"

namespace vm::cloud {

bool Throttle::Blocks(const std::string& name, int64_t now) {
  const std::lock_guard lock(mutex);
  const auto found = failures.find(name);
  return found != failures.end() && found->second.count >= allowedFailures && now < found->second.forgottenAt;
}

void Throttle::CountFailure(const std::string& name, int64_t now) {
  const std::lock_guard lock(mutex);
  std::erase_if(failures, [now](const auto& entry) { return now >= entry.second.forgottenAt; });
  Failures& entry = failures[name];
  ++entry.count;
  entry.forgottenAt = now + pauseSeconds;
}

void Throttle::Forgive(const std::string& name) {
  const std::lock_guard lock(mutex);
  failures.erase(name);
}

}  // namespace vm::cloud
