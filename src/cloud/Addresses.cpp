/*
 * Works out a request's client address behind proxies, and the group that an address belongs to.
 * Both rest on NormalAddress, which gives different spellings of one address the same text, so
 * that plain string comparison is enough; empty text means no address.
 */
#include "cloud/Addresses.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>

namespace vm::cloud {
namespace {

std::string Trimmed(const std::string& text) {
  const size_t start = text.find_first_not_of(" \t");
  return start == std::string::npos ? "" : text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

bool Trusted(const std::string& address, const std::vector<std::string>& trustedProxies) {
  const std::string normal = NormalAddress(address);
  return !normal.empty() && std::ranges::any_of(trustedProxies, [&normal](const std::string& proxy) {
    return NormalAddress(proxy) == normal;
  });
}

}  // namespace

std::vector<std::string> SplitList(const std::string& list) {
  std::vector<std::string> items;
  // The bound takes in the end itself, so "a," gives "a" and an empty item, and an empty list
  // gives one empty item.
  for (size_t start = 0; start <= list.size();) {
    const size_t comma = std::min(list.find(',', start), list.size());
    items.push_back(Trimmed(list.substr(start, comma - start)));
    start = comma + 1;
  }
  return items;
}

std::string NormalAddress(const std::string& address) {
  in6_addr v6{};
  in_addr v4{};
  char text[INET6_ADDRSTRLEN] = "";
  if (inet_pton(AF_INET, address.c_str(), &v4) == 1) return inet_ntop(AF_INET, &v4, text, sizeof text);
  if (inet_pton(AF_INET6, address.c_str(), &v6) != 1) return "";
  // A mapped address is written as its last four bytes, so it equals the same address given in
  // IPv4.
  if (IN6_IS_ADDR_V4MAPPED(&v6)) return inet_ntop(AF_INET, &v6.s6_addr[12], text, sizeof text);
  return inet_ntop(AF_INET6, &v6, text, sizeof text);
}

std::string ClientAddress(const std::string& peer, const std::string& forwardedFor,
                          const std::vector<std::string>& trustedProxies) {
  std::string client = peer;
  if (!Trusted(peer, trustedProxies) || forwardedFor.empty()) return client;
  const std::vector<std::string> hops = SplitList(forwardedFor);
  // With the peer and Q trusted, "a, b, Q" moves the client to Q, then to b, and stops: a is never
  // looked at.
  for (auto hop = hops.rbegin(); hop != hops.rend(); ++hop) {
    if (NormalAddress(*hop).empty()) break;  // What stands left of a malformed hop can't be traced.
    client = NormalAddress(*hop);
    if (!Trusted(client, trustedProxies)) break;
  }
  return client;
}

std::string AddressGroup(const std::string& address) {
  in6_addr v6{};
  const std::string normal = NormalAddress(address);
  if (normal.find(':') == std::string::npos || inet_pton(AF_INET6, normal.c_str(), &v6) != 1) {
    return normal.empty() ? address : normal;
  }
  // Clearing the last 8 of the 16 bytes leaves the /64 prefix.
  std::memset(&v6.s6_addr[8], 0, 8);
  char text[INET6_ADDRSTRLEN] = "";
  return inet_ntop(AF_INET6, &v6, text, sizeof text) + std::string("/64");
}

}  // namespace vm::cloud
