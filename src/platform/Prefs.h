#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

/// The preference store: read from memory, kept in `save.db`. A read of the wrong kind gives the fallback.
namespace vm::Prefs {

using Value = std::variant<int, float, std::string>;

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
bool HasKey(std::string_view key);
/// A copy of every value as it stands, so that a test can hold it up against the values after a change.
std::map<std::string, Value, std::less<>> All();

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
/// Adds to an integer, stopping at the 32-bit limits, and gives the new value.
int AddInt(std::string_view key, int amount);
void DeleteKey(std::string_view key);

/// Asks for every write so far, and the rest of this frame's, to be committed at the frame's end.
void Flush();
/// A write and a flush.
void SaveInt(std::string_view key, int value);
void SaveString(std::string_view key, std::string_view value);
/// The frame's end: one transaction, if a flush asked for it or a failed one is due to be tried again.
void CommitIfFlushed();
/// Commits the values at once, or changes nothing and answers false. After a success every write of this run
/// is ignored, so that a game which still holds the old state can't put it back.
bool RestoreAndSeal(const std::map<std::string, Value>& restored);
/// How many transactions this run has committed.
int CommitCount();

/// What the player has to be told about the save.
struct Health {
  std::string movedAsideTo;  // Where an unreadable save went at start-up, if there was one.
  bool commitFailing = false;
};
const Health& GetHealth();

}  // namespace vm::Prefs
