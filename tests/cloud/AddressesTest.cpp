/*
 * Checks, by tables of cases, how a caller's address is found from the connection's peer and the
 * forwarded header, and how addresses are grouped into networks.
 */
#include "cloud/Addresses.h"

#include <gtest/gtest.h>

namespace vm::cloud {
namespace {

TEST(AddressesTest, TheCallerIsTheRightmostHopThatNoTrustedProxyAdded) {
  const std::vector<std::string> proxies = {"10.0.0.5", "10.0.0.6"};
  const struct {
    const char* peer;
    const char* forwardedFor;
    const char* client;
  } cases[] = {
      {"198.51.100.7", "", "198.51.100.7"},
      {"198.51.100.7", "203.0.113.9", "198.51.100.7"},  // Not from a proxy: the header is the client's own.
      {"10.0.0.5", "", "10.0.0.5"},
      {"10.0.0.5", "203.0.113.9", "203.0.113.9"},
      {"::ffff:10.0.0.5", " 203.0.113.9 ", "203.0.113.9"},
      {"10.0.0.5", "192.0.2.1, 203.0.113.9", "203.0.113.9"},  // The client wrote the first itself.
      {"10.0.0.5", "203.0.113.9, 10.0.0.6", "203.0.113.9"},
      {"10.0.0.5", "2001:DB8::0:1,10.0.0.6", "2001:db8::1"},
      {"10.0.0.5", "10.0.0.6", "10.0.0.6"},
      {"10.0.0.5", "203.0.113.9, unknown", "10.0.0.5"},
      {"10.0.0.5", "203.0.113.9:4711", "10.0.0.5"},
  };
  for (const auto& [peer, forwardedFor, client] : cases) {
    EXPECT_EQ(ClientAddress(peer, forwardedFor, proxies), client) << peer << " / " << forwardedFor;
  }
}

TEST(AddressesTest, OneIPv6HomeNetworkIsOneCaller) {
  const std::pair<const char*, const char*> cases[] = {
      {"203.0.113.9", "203.0.113.9"},
      {"::ffff:203.0.113.9", "203.0.113.9"},
      {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
      {"2001:DB8:1:2::ffff", "2001:db8:1:2::/64"},
      {"::1", "::/64"},
      {"", ""},
  };
  // An IPv6 address keeps its first four groups, while an IPv4 one stands for itself, also when
  // written in its mapped IPv6 form.
  for (const auto& [address, group] : cases) EXPECT_EQ(AddressGroup(address), group) << address;
}

}  // namespace
}  // namespace vm::cloud
