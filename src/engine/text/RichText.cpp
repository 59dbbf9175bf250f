/*
 * Turns tagged UTF-8 into a flat list of letters, and characters back into UTF-8. ReadRichText
 * offers each possible tag to OpenTags, and decodes one character where that declines; every
 * letter copies the size and colour then on top of the two stacks.
 */
#include "engine/text/RichText.h"

#include <bit>
#include <charconv>

#include "engine/art/Theme.h"

namespace vm {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr size_t kLongestTag = 32;
constexpr int kLargestSize = 400;

// Needs text that is not empty, and takes at least one byte, so the caller's loop ends. The bytes
// C3 A9 give 3 << 6 | 0x29, which is U+00E9.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence stays in the text and is read as the start of the next
    // character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return code > 0x10ffff ? kReplacement : code;
}

/// The tags that are open at a point of the text.
struct OpenTags {
  bool Apply(std::string_view tag) {
    if (tag == "/color") return Close(colors);
    if (tag == "/size") return Close(sizes);
    if (tag.starts_with("color=")) {
      const auto color = Theme::Get().FindColor(tag.substr(6));
      if (color) colors.push_back(color);
      return color.has_value();
    }
    int size = 0;
    const char* end = tag.data() + tag.size();
    // A number too large for an int leaves `size` at 0, so it is refused like "size=" and
    // "size=0"; "size=12px" stops short of the end.
    if (!tag.starts_with("size=") || std::from_chars(tag.data() + 5, end, size).ptr != end || size <= 0)
      return false;
    sizes.push_back(static_cast<float>(std::min(size, kLargestSize)));
    return true;
  }

  static bool Close(auto& stack) {
    // The bottom entry stays, as ReadRichText calls back() on both stacks for each letter.
    if (stack.size() > 1) stack.pop_back();
    return true;
  }

  std::vector<std::optional<Color>> colors{std::nullopt};
  std::vector<float> sizes{0};
};

}  // namespace

std::vector<Letter> ReadRichText(std::string_view text, bool withTags) {
  std::vector<Letter> letters;
  OpenTags open;
  while (!text.empty()) {
    // The ">" must be among the first 32 bytes, "<" included. If the tag is refused, only the "<"
    // is read as text here.
    const size_t close = withTags && text.front() == '<' ? text.substr(0, kLongestTag).find('>') : text.npos;
    if (close != text.npos && open.Apply(text.substr(1, close - 1))) {
      text.remove_prefix(close + 1);
      continue;
    }
    const char32_t code = TakeCharacter(text);
    const bool invisible = (code < ' ' && code != '\n') || code == 0xfe0f || code == 0x200d;
    if (!invisible) letters.push_back({code, open.sizes.back(), open.colors.back()});
  }
  return letters;
}

std::string WriteUtf8(std::u32string_view codes) {
  std::string text;
  for (const char32_t code : codes) {
    const auto byte = [&](char32_t bits) { text += static_cast<char>(bits); };
    if (code < 0x80) {
      byte(code);
    } else if (code < 0x800) {
      byte(0xc0 | code >> 6);
      byte(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
      // U+3042 becomes E3 81 82: its top 4 bits, then two groups of 6.
      byte(0xe0 | code >> 12);
      byte(0x80 | (code >> 6 & 0x3f));
      byte(0x80 | (code & 0x3f));
    } else {
      byte(0xf0 | code >> 18);
      byte(0x80 | (code >> 12 & 0x3f));
      byte(0x80 | (code >> 6 & 0x3f));
      byte(0x80 | (code & 0x3f));
    }
  }
  return text;
}

}  // namespace vm
