#pragma once

#include <string>
#include <vector>

namespace vm::cloud {

/// The address that a request came from. A proxy named in trustedProxies adds the address that it took the
/// request from to X-Forwarded-For; the header is read only from those, and from the right, so that what the
/// client wrote in it itself is never believed.
std::string ClientAddress(const std::string& peer, const std::string& forwardedFor,
                          const std::vector<std::string>& trustedProxies);

/// The addresses that one caller is likely to hold: itself, or its /64 for IPv6, where a home gets that many.
std::string AddressGroup(const std::string& address);

/// The items of a list that commas divide, without the blanks around them.
std::vector<std::string> SplitList(const std::string& list);

/// The address in its one usual spelling, or empty when it is none.
std::string NormalAddress(const std::string& address);

}  // namespace vm::cloud
