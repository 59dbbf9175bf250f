#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/DateTime.h"
#include "platform/Prefs.h"

struct sqlite3;

namespace vm {

/// The values behind `Prefs`, and the database that they are committed to.
class PrefStore {
 public:
  using Values = std::map<std::string, Prefs::Value, std::less<>>;

  /// Moves an unreadable file aside and starts afresh. Throws when the file can't be opened at all.
  explicit PrefStore(const std::filesystem::path& file);

  const Values& All() const { return values; }
  void Set(std::string_view key, Prefs::Value value);
  void Delete(std::string_view key);

  void Flush() { flushed = true; }
  void CommitIfFlushed();
  /// Writes the changed keys in one transaction. After a failure they stay changed.
  void Commit();
  bool RestoreAndSeal(const std::map<std::string, Prefs::Value>& restored);
  int CommitCount() const { return commitCount; }
  const Prefs::Health& Health() const { return health; }

 private:
  void Open(const std::filesystem::path& file);
  void ReadAll();
  void MoveAside(const std::filesystem::path& file);
  void WriteChanged();

  std::shared_ptr<sqlite3> database;
  Values values;
  std::set<std::string, std::less<>> changed;
  bool flushed = false;
  bool sealed = false;
  int commitCount = 0;
  DateTime lastFailure;
  Prefs::Health health;
};

}  // namespace vm
