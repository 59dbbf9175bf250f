#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vm {

/// RFC 4648, padded and on one line.
std::string EncodeBase64(std::string_view bytes);
/// Skips white space. Anything else that is not padded Base64 gives nothing.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace vm
