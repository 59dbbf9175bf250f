#pragma once

#include <string>

namespace vm {

/// An address that a browser can open. One without a scheme is a page under the content folder, and may end
/// in a "#fragment".
std::string FullAddress(const std::string& address);

}  // namespace vm
