#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace vm {

/// One character with what the tags around it say.
struct Letter {
  char32_t code = 0;
  float size = 0;  // 0: the text's own.
  std::optional<Color> color;
};

/// Reads UTF-8 with <color=...> and <size=...> tags. A stray closing tag shows nothing, anything else
/// between angle brackets shows as it stands, and bytes that are not UTF-8 show as U+FFFD.
std::vector<Letter> ReadRichText(std::string_view text, bool withTags = true);

/// Characters in UTF-8, as they stand.
std::string WriteUtf8(std::u32string_view codes);

}  // namespace vm
