#pragma once

#include <cstddef>
#include <string>

namespace vm::cloud {

enum class Inflated { kWhole, kTooLarge, kBroken };

/// Unpacks a gzip or deflate body into out, stopping as soon as it would pass the limit.
Inflated Inflate(const std::string& packed, size_t limit, std::string& out);

}  // namespace vm::cloud
