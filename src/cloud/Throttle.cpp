#include "cloud/Throttle.h"

#include <algorithm>

namespace vm::cloud {

int64_t Throttle::SecondsShut(const std::string& name, int64_t now) {
  PayOwed();
  const AccountStore::Attempts attempts = store.CountAttempt(Key(name), now, pauseSeconds);
  if (attempts.count - Owed(name) <= allowedAttempts) return 0;
  return std::clamp<int64_t>(attempts.spellEnds - now, 1, pauseSeconds);
}

void Throttle::Refund(const std::string& name) { store.UncountAttempt(Key(name)); }

void Throttle::Forgive(const std::string& name) { store.ForgetAttempts(Key(name)); }

void Throttle::TakeBack(const std::string& name) noexcept {
  if (TryRefund(name)) return;
  try {
    const std::lock_guard lock(mutex);
    if (owed.size() < kMostOwed) owed.push_back(name);
  } catch (const std::exception&) {
    // Out of memory: the attempt stays counted.
  }
}

bool Throttle::TryRefund(const std::string& name) noexcept {
  try {
    Refund(name);
  } catch (const Unavailable&) {
    return false;
  } catch (const std::exception&) {
    // A database that refuses the statement would refuse it again.
  }
  return true;
}

int Throttle::Owed(const std::string& name) {
  const std::lock_guard lock(mutex);
  return static_cast<int>(std::ranges::count(owed, name));
}

void Throttle::PayOwed() {
  std::vector<std::string> paying;
  {
    const std::lock_guard lock(mutex);
    paying.swap(owed);
  }
  // Until the database fails again, as the count that follows would then too.
  for (auto name = paying.begin(); name != paying.end(); ++name) {
    if (TryRefund(*name)) continue;
    const std::lock_guard lock(mutex);
    owed.insert(owed.end(), name, paying.end());
    return;
  }
}

}  // namespace vm::cloud
