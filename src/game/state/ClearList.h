#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace vm {

/// The stage key of every clear in order, repeats included. Asking for a key costs the same however long it
/// is.
class ClearList {
 public:
  ClearList() = default;
  /// From keys joined by commas. Even an empty text holds one (empty) entry.
  explicit ClearList(std::string_view joined);

  bool Contains(const std::string& key) const { return distinct.contains(key); }
  size_t size() const { return length; }
  const std::string& Joined() const { return text; }

  void Add(const std::string& key);
  void RemoveFirstOfEach(std::unordered_set<std::string> keys);

 private:
  std::string text;
  size_t length = 0;
  std::unordered_set<std::string> distinct;
};

}  // namespace vm
