#include "cloud/Throttle.h"

#include <algorithm>

namespace vm::cloud {

int64_t Throttle::SecondsShut(const std::string& name, int64_t now) {
  const AccountStore::Attempts attempts = store.CountAttempt(Key(name), now, pauseSeconds);
  if (attempts.count <= allowedAttempts) return 0;
  return std::clamp<int64_t>(attempts.spellEnds - now, 1, pauseSeconds);
}

void Throttle::Refund(const std::string& name) { store.UncountAttempt(Key(name)); }

void Throttle::Forgive(const std::string& name) { store.ForgetAttempts(Key(name)); }

}  // namespace vm::cloud
