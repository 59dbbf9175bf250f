#include "cloud/Throttle.h"

namespace vm::cloud {

bool Throttle::Admits(const std::string& name, int64_t now) {
  return store.CountAttempt(Key(name), now, pauseSeconds) <= allowedAttempts;
}

void Throttle::Refund(const std::string& name) { store.UncountAttempt(Key(name)); }

void Throttle::Forgive(const std::string& name) { store.ForgetAttempts(Key(name)); }

}  // namespace vm::cloud
