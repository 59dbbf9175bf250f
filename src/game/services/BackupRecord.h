#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

/// A record or inner text that isn't one. Its message is the Japanese that the transfer panel shows.
struct MalformedRecord : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One saved key as it travels. Its type is "int", "float" or "string".
struct PrefsEntryFlat {
  std::string key;
  std::string type;
  std::string value;

  bool operator==(const PrefsEntryFlat&) const = default;
};

bool IsKnownIntKey(std::string_view key);
bool IsKnownStringKey(std::string_view key);
bool IsKnownFloatKey(std::string_view key);

/// The keys that this device holds and a backup takes, each once, in the registry's order.
std::vector<PrefsEntryFlat> CollectAllPrefsEntries(std::span<const int> cardSerials);

/// Only backslashes, quotes and line breaks are escaped, so the inner text is not always strict JSON.
std::string EscapeJson(std::string_view text);
/// The inner text of a record.
std::string BuildJson(std::span<const PrefsEntryFlat> entries);
/// Throws MalformedRecord unless the whole text is an inner text.
std::vector<PrefsEntryFlat> ParseJson(std::string_view text);

/// The record as the service keeps it: {"data": Base64 of the inner text}.
std::string WrapRecord(std::string_view innerText);
/// The inner text. Throws MalformedRecord when there is none.
std::string UnwrapRecord(std::string_view record);

/// Merges an inner text into the save in one commit and gives its number of entries, or throws and changes
/// nothing. After a success the save takes no more writes, because the running game still holds the old
/// state.
int ParseAndRestoreJson(std::string_view text);

}  // namespace vm
