#pragma once

#include <string>
#include <string_view>

namespace vm {

inline constexpr int kEnglish = 10;
inline constexpr int kJapanese = 22;

/// The language of this run, `kJapanese` or `kEnglish`. It starts as the device's.
int& nowLanguage();
bool IsJapanese();
std::string Localized(std::string_view jp, std::string_view en);

/// A text of a table, in both languages.
struct Bilingual {
  std::string_view jp;
  std::string_view en;

  std::string Get() const { return Localized(jp, en); }
};

/// A text made while the game runs, in both languages.
struct Phrase {
  std::string jp;
  std::string en;

  std::string Get() const { return Localized(jp, en); }
};

}  // namespace vm
