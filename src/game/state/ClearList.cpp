/*
 * Keeps the joined text, the count and the set of distinct keys in step by building all three in
 * Add, even after a removal.
 */
#include "game/state/ClearList.h"

#include "platform/Format.h"

namespace vm {

ClearList::ClearList(std::string_view joined) {
  for (const std::string& key : Split(joined, ',')) Add(key);
}

void ClearList::Add(const std::string& key) {
  // Tests the count, not the text, because an empty first entry still needs a comma after it.
  if (length++ > 0) text += ',';
  text += key;
  distinct.insert(key);
}

void ClearList::RemoveFirstOfEach(std::unordered_set<std::string> keys) {
  std::erase_if(keys, [this](const std::string& key) { return !Contains(key); });
  if (keys.empty()) return;
  ClearList kept;
  for (const std::string& key : Split(text, ',')) {
    // Erasing a key at its first match lets later repeats through: removing A from "A,B,A" leaves
    // "B,A".
    if (keys.erase(key) == 0) kept.Add(key);
  }
  *this = std::move(kept);
}

}  // namespace vm
