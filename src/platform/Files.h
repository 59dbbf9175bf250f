#pragma once

#include <filesystem>
#include <string_view>

namespace vm {

/// Replaces a file whole, or leaves it as it was and logs why.
bool ReplaceFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace vm
