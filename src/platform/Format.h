#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vm {

using FormatArgument = std::variant<int64_t, std::string_view>;
std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills "{0}", "{1:D2}" (zero-padded) and "{0:#,0}" (grouped) with integers and texts.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  const auto convert = []<class T>(const T& value) -> FormatArgument {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      return static_cast<int64_t>(value);
    } else {
      return std::string_view(value);
    }
  };
  (void)convert;
  return FormatList(pattern, {convert(arguments)...});
}

/// The "#,0" form: 12,480.
std::string Grouped(int64_t number);

/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string> Words(std::string_view text);
/// The text without the white space at its ends.
std::string_view Trim(std::string_view text);

/// A decimal integer with an optional sign and white space around it. Empty when it isn't one or doesn't fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);

}  // namespace vm
