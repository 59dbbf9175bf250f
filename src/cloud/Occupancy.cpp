/*
 * Enter counts a connection and hands out a Slot, whose destructor takes the count back through
 * Leave, so the Occupancy must outlive its slots.
 */
#include "cloud/Occupancy.h"

#include "cloud/Addresses.h"

namespace vm::cloud {

Occupancy::Slot::~Slot() {
  if (occupancy) occupancy->Leave(group);
}

Occupancy::Occupancy(size_t mostPerCaller, const std::vector<std::string>& trustedProxies)
    : mostPerCaller(mostPerCaller) {
  for (const std::string& proxy : trustedProxies) proxies.insert(NormalAddress(proxy));
}

std::optional<Occupancy::Slot> Occupancy::Enter(const std::string& address) {
  const std::string normal = NormalAddress(address);
  // An address with an empty normal form is never taken for a proxy, even if a trusted entry came
  // out empty too.
  const std::string group = !normal.empty() && proxies.contains(normal) ? "" : AddressGroup(address);
  const std::lock_guard lock(mutex);
  if (!group.empty()) {
    size_t& count = held[group];
    if (count == mostPerCaller) return std::nullopt;
    ++count;
  }
  ++open;
  return Slot(*this, group);
}

void Occupancy::Leave(const std::string& group) {
  const std::lock_guard lock(mutex);
  if (!group.empty()) {
    const auto found = held.find(group);
    // Erased at zero, so that the table doesn't grow with every caller that ever connected.
    if (--found->second == 0) held.erase(found);
  }
  if (--open == 0) emptied.notify_all();
}

bool Occupancy::AwaitEmpty(std::chrono::steady_clock::time_point end) {
  std::unique_lock lock(mutex);
  // Returns at once when nothing is open, since the condition is checked before waiting.
  return emptied.wait_until(lock, end, [this] { return open == 0; });
}

}  // namespace vm::cloud
