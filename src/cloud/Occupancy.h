#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vm::cloud {

/// Counts the open connections, in all and for each caller, and lets one caller hold only so many at once, so
/// that no address can take every file descriptor. A caller is an address, or an IPv6 address's /64. A
/// trusted proxy speaks for many players and may hold any number. Thread-safe.
class Occupancy {
 public:
  /// Held by a connection for as long as it is open.
  class Slot {
   public:
    Slot(Slot&& other) noexcept
        : occupancy(std::exchange(other.occupancy, nullptr)), group(std::move(other.group)) {}
    Slot& operator=(Slot&&) = delete;
    ~Slot();

   private:
    friend class Occupancy;
    Slot(Occupancy& occupancy, std::string group) : occupancy(&occupancy), group(std::move(group)) {}

    Occupancy* occupancy;  // Not owned; empty once moved from.
    std::string group;     // Empty for a trusted proxy.
  };

  Occupancy(size_t mostPerCaller, const std::vector<std::string>& trustedProxies);

  /// A place for a new connection from that address, or none when its caller holds the most already.
  std::optional<Slot> Enter(const std::string& address);

  /// Waits until no connection is open, or until the end; whether none is.
  bool AwaitEmpty(std::chrono::steady_clock::time_point end);

 private:
  void Leave(const std::string& group);

  const size_t mostPerCaller;
  std::unordered_set<std::string> proxies;
  std::mutex mutex;
  std::condition_variable emptied;
  std::unordered_map<std::string, size_t> held;  // By caller, only those that hold any.
  size_t open = 0;
};

}  // namespace vm::cloud
