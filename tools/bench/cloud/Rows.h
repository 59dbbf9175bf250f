#pragma once

#include <map>
#include <string>

namespace vm::bench {

/// A count as the README writes it: 1,000.
inline std::string Count(int count) {
  return count < 1000 ? std::to_string(count)
                      : Count(count / 1000) + "," + std::to_string(1000 + count % 1000).substr(1);
}

/// The answers that a crowd had, as "401 ×30; 503 ×2"; closed counts those closed without an answer.
inline std::string Answers(const std::map<int, int>& statuses) {
  std::string text;
  for (const auto& [status, count] : statuses) {
    text += (text.empty() ? "" : "; ") + (status == 0 ? std::string("closed") : std::to_string(status)) +
            " ×" + std::to_string(count);
  }
  return text.empty() ? "none" : text;
}

}  // namespace vm::bench
