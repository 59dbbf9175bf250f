/*
 * Shares one copy of equal bytes among answers through weak references, so the table keeps no
 * record alive itself.
 */
#include "cloud/HeldAnswers.h"

#include <algorithm>

namespace vm::cloud {

std::shared_ptr<const HeldText> HeldAnswers::Hold(const std::string& key, std::string bytes) {
  std::shared_ptr<const HeldText> same;
  {
    const std::lock_guard lock(mutex);
    if (const auto found = held.find(key); found != held.end()) same = found->second.lock();
  }
  if (same && same->bytes == bytes) return same;
  std::optional<BodyBudget::Share> room = budget.Take(bytes.size());
  if (!room) return nullptr;
  auto made = std::make_shared<const HeldText>(HeldText{std::move(bytes), std::move(room)});
  const std::lock_guard lock(mutex);
  held[key] = made;
  if (held.size() >= sweepAt) {
    std::erase_if(held, [](const auto& one) { return one.second.expired(); });
    // Doubling what survived spreads the cost of sweeps over many calls: with 50 left the next
    // comes at 100 entries, with 3 at 16.
    sweepAt = std::max<size_t>(16, 2 * held.size());
  }
  return made;
}

}  // namespace vm::cloud
