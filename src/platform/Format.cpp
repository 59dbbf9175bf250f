/*
 * Turns numbers into text and text into numbers without using the locale. FormatList walks a
 * pattern and asks Filled for the text of each pair of braces; Filled picks the argument and
 * leaves the number styles to Styled, which uses Padded and Grouped. The parsing half rests on
 * Trim: ParseInt64 does the reading, and ParseInt narrows its result.
 */
#include "platform/Format.h"

#include <algorithm>
#include <charconv>

#include "platform/Saturate.h"

namespace vm {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
constexpr int kWidestPadding = 32;

// The width counts digits and not the sign: -5 at width 3 lacks two digits, and they go in after
// the sign, which gives "-005".
std::string Padded(int64_t number, int width) {
  std::string text = std::to_string(number);
  const int sign = number < 0 ? 1 : 0;
  const int missing = std::clamp(width, 0, kWidestPadding) - (static_cast<int>(text.size()) - sign);
  if (missing > 0) text.insert(sign, missing, '0');
  return text;
}

std::string Styled(int64_t number, std::string_view style) {
  if (style == "#,0" || style == "N0") return Grouped(number);
  if (style.starts_with('D')) return Padded(number, ParseInt(style.substr(1)).value_or(0));
  if (style.starts_with('0')) return Padded(number, static_cast<int>(style.size()));
  return std::to_string(number);
}

/// The text for what stands between a pair of braces, if that names an argument.
std::optional<std::string> Filled(std::string_view hole, std::initializer_list<FormatArgument> arguments) {
  const size_t colon = hole.find(':');
  const auto index = ParseInt(hole.substr(0, colon));
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
  const FormatArgument& argument = arguments.begin()[*index];
  // A text goes in as it is, whatever style follows the colon.
  if (const auto* text = std::get_if<std::string_view>(&argument)) return std::string(*text);
  return Styled(std::get<int64_t>(argument), colon == hole.npos ? "" : hole.substr(colon + 1));
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::string result;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const size_t close = pattern[at] == '{' ? pattern.find('}', at) : pattern.npos;
    const auto filled =
        close == pattern.npos ? std::nullopt : Filled(pattern.substr(at + 1, close - at - 1), arguments);
    if (filled) {
      result += *filled;
      at = close;
    } else {
      // A brace that can't be filled is copied alone and the scan goes on right behind it, so "{x
      // {0}" with 7 gives "{x 7".
      result += pattern[at];
    }
  }
  return result;
}

std::string Grouped(int64_t number) {
  std::string text = std::to_string(number);
  const int sign = number < 0 ? 1 : 0;
  // Runs from the right, so that an inserted comma doesn't shift the places still to come.
  // Stopping at the sign keeps -123 from becoming "-,123".
  for (int at = static_cast<int>(text.size()) - 3; at > sign; at -= 3) text.insert(at, 1, ',');
  return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  // The word just stored stood at the front of the text, so its length is how much to cut off.
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
  }
  return words;
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a minus but no plus. The plus of "+-5" is left in place, so that the
  // text is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int64_t value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Reading must reach the end, or "12a" would pass as 12.
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
  const auto value = ParseInt64(text);
  return value && *value == Saturate(*value) ? std::optional(Saturate(*value)) : std::nullopt;
}

}  // namespace vm
