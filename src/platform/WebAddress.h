#pragma once

#include <string>
#include <string_view>

namespace vm {

/// An address that a browser can open. One without a scheme is a page under the content folder, and may end
/// in a "#fragment".
std::string FullAddress(const std::string& address);

/// Whether anyone the address is sent to can open it: https, with a host that is neither this machine nor one
/// of its local network, and nothing in it that would start another line of a text.
bool IsPublicAddress(std::string_view address);

}  // namespace vm
