/*
 * Admits a run of callers under a limit of two each and keeps every slot granted, since a
 * connection counts for as long as its slot lives. The cases run in order and build on one
 * another; dropping slots afterwards shows that places come back and that the wait for emptiness
 * then succeeds.
 */
#include "cloud/Occupancy.h"

#include <gtest/gtest.h>

#include <deque>

namespace vm::cloud {
namespace {

using namespace std::chrono_literals;

TEST(Occupancy, OneCallerHoldsOnlySoManyConnectionsAndATrustedProxyAny) {
  Occupancy occupancy(2, {"10.0.0.5"});
  std::deque<Occupancy::Slot> held;
  const struct {
    const char* address;
    bool admitted;
  } cases[] = {
      {"203.0.113.9", true},     {"::ffff:203.0.113.9", true},
      {"203.0.113.9", false},  // Its third, however it is written.
      {"203.0.113.10", true},    {"2001:db8::1", true},
      {"2001:db8::2", true},     {"2001:db8::ffff", false},  // One /64.
      {"2001:db8:0:1::1", true}, {"10.0.0.5", true},
      {"10.0.0.5", true},        {"::ffff:10.0.0.5", true},
  };
  for (const auto& [address, admitted] : cases) {
    std::optional<Occupancy::Slot> slot = occupancy.Enter(address);
    EXPECT_EQ(slot.has_value(), admitted) << address;
    if (slot) held.push_back(std::move(*slot));
  }

  EXPECT_FALSE(occupancy.AwaitEmpty(std::chrono::steady_clock::now() + 10ms));
  held.pop_front();  // One of 203.0.113.9's closes, and makes room for another.
  // The slot returned here is a temporary that dies with the statement, so it takes no place from
  // the last wait.
  EXPECT_TRUE(occupancy.Enter("203.0.113.9"));
  held.clear();
  EXPECT_TRUE(occupancy.AwaitEmpty(std::chrono::steady_clock::now() + 10ms));
}

}  // namespace
}  // namespace vm::cloud
