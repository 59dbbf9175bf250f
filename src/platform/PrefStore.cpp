/*
 * Holds the preferences in memory and commits them to an SQLite file. Set and Delete alter
 * `values` at once and note the key in `changed`; Commit writes the noted keys in one transaction.
 * Flush merely marks that a commit is wanted, and CommitIfFlushed carries it out. Opening checks
 * the file before changing it, and moves it aside if its contents can't be read.
 */
#include "platform/PrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Saturate.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

constexpr double kRetrySeconds = 1;
constexpr int kOpenPatienceMs = 2000;
// Much shorter than the wait at opening, because a commit runs at a frame's end and would hold the
// game up.
constexpr int kCommitPatienceMs = 20;

struct DatabaseError : std::runtime_error {
  DatabaseError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
  explicit DatabaseError(sqlite3* database)
      : DatabaseError(sqlite3_errcode(database), sqlite3_errmsg(database)) {}

  /// True when the fault is in the file's contents, not in the disk, a lock or a permission.
  bool Unreadable() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR; }

  int code;
};

/// A prepared statement that throws on failure. Texts bound to it must outlive the step.
class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database(database) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
    handle.reset(prepared);
  }

  void Bind(int index, int value) { Check(sqlite3_bind_int(handle.get(), index, value)); }
  void Bind(int index, float value) { Check(sqlite3_bind_double(handle.get(), index, value)); }
  void Bind(int index, const std::string& text) {
    Check(sqlite3_bind_text64(handle.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  /// True while there is a row. After the last one the statement can be bound and run again.
  bool Step() {
    const int result = sqlite3_step(handle.get());
    if (result == SQLITE_ROW) return true;
    // SQLITE_DONE is a success but not SQLITE_OK, so the result of the reset is checked in its
    // place.
    Check(result == SQLITE_DONE ? sqlite3_reset(handle.get()) : result);
    return false;
  }

  std::string Text(int column) {
    // The text is fetched before its length, since the fetch may convert the value and so change
    // the byte count.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(handle.get(), column)) : "";
  }

  /// Numbers beyond the store's kinds stop at their limits; a null or a blob is no value.
  std::optional<Prefs::Value> Value(int column) {
    switch (sqlite3_column_type(handle.get(), column)) {
      case SQLITE_INTEGER:
        return Saturate(sqlite3_column_int64(handle.get(), column));
      case SQLITE_FLOAT:
        // Clamped while still a double, because converting one beyond the range of float is
        // undefined.
        return static_cast<float>(
            std::clamp<double>(sqlite3_column_double(handle.get(), column), -FLT_MAX, FLT_MAX));
      case SQLITE_TEXT:
        return Text(column);
      default:
        return std::nullopt;
    }
  }

 private:
  void Check(int result) const {
    if (result != SQLITE_OK) throw DatabaseError(database);
  }

  sqlite3* database;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle{nullptr, sqlite3_finalize};
};

void Execute(sqlite3* database, const char* sql) {
  if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw DatabaseError(database);
}

// A sound file gives the single row "ok". Anything else is thrown as SQLITE_CORRUPT, which the
// constructor answers by moving the file aside.
void CheckIntegrity(sqlite3* database) {
  Statement check(database, "PRAGMA quick_check(1)");
  if (check.Step() && check.Text(0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "the database is damaged");
}

}  // namespace

PrefStore::PrefStore(const fs::path& file) {
  try {
    try {
      Open(file);
    } catch (const DatabaseError& error) {
      // A lock, a full disk or a missing permission says nothing against the contents, so such a
      // save stays where it is.
      if (!error.Unreadable()) throw;
      MoveAside(file);
      Log::Error(Format("The save could not be read ({0}) and was moved to {1}.", error.what(),
                        health.movedAsideTo));
      Open(file);
    }
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(Format("The save {0} can't be opened: {1}.", file.string(), error.what()));
  }
}

void PrefStore::Open(const fs::path& file) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // SQLite usually gives a handle even when opening fails. It is owned before the check, so that
  // it gets closed and can still supply the error message.
  database.reset(opened, sqlite3_close);
  if (result != SQLITE_OK) throw DatabaseError(opened);
  sqlite3_busy_timeout(opened, kOpenPatienceMs);
  // Until the file has proved sound, closing it must leave it and its journal as they were found.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  CheckIntegrity(opened);
  Execute(opened,
          "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  ReadAll();
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  sqlite3_busy_timeout(opened, kCommitPatienceMs);
}

void PrefStore::ReadAll() {
  // A first Open may have failed halfway through the rows, and those must not mix with the fresh
  // file's.
  values.clear();
  Statement rows(database.get(), "SELECT key, value FROM prefs WHERE typeof(key) = 'text'");
  while (rows.Step()) {
    if (auto value = rows.Value(1)) values.emplace(rows.Text(0), std::move(*value));
  }
}

void PrefStore::MoveAside(const fs::path& file) {
  database.reset();
  const auto isTaken = [](const std::string& name) { return fs::exists(name) || fs::exists(name + "-wal"); };
  std::string aside = file.string() + ".unreadable";
  for (int number = 2; isTaken(aside); ++number) aside = Format("{0}.unreadable-{1}", file.string(), number);
  // The database itself moves last, so that its journals are not left beside a fresh file of the
  // same name.
  for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
  }
  health.movedAsideTo = aside;
}

void PrefStore::Set(std::string_view key, Prefs::Value value) {
  if (sealed) return;
  // An equal value costs no transaction. The kind counts too: the integer 1 and the float 1
  // differ.
  if (const auto found = values.find(key); found != values.end() && found->second == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  changed.emplace(key);
}

void PrefStore::Delete(std::string_view key) {
  const auto found = values.find(key);
  if (sealed || found == values.end()) return;
  // Noted before the erase, because `key` may be a view of the very string that the erase
  // destroys.
  changed.emplace(key);
  values.erase(found);
}

void PrefStore::CommitIfFlushed() {
  // The absolute value matters when the clock is set back: an hour backwards counts as 3600
  // seconds, and the retry is due at once.
  const bool retryIsDue =
      health.commitFailing && std::abs(Clock::UtcNow().SecondsSince(lastFailure)) >= kRetrySeconds;
  if (flushed || retryIsDue) Commit();
}

void PrefStore::Commit() {
  flushed = false;
  if (changed.empty()) return;
  try {
    WriteChanged();
  } catch (const DatabaseError& error) {
    // The result is ignored, since there is nothing to roll back if BEGIN itself failed.
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    lastFailure = Clock::UtcNow();
    // Only the first of several failures in a row is logged.
    if (!std::exchange(health.commitFailing, true))
      Log::Error(Format("The game could not be saved: {0}.", error.what()));
    return;
  }
  changed.clear();
  ++commitCount;
  if (std::exchange(health.commitFailing, false)) Log::Info("The game is being saved again.");
}

// Lifts the seal for its own writes. Keys that `restored` doesn't name keep their values, and
// changes still waiting are committed along with it.
bool PrefStore::RestoreAndSeal(const std::map<std::string, Prefs::Value>& restored) {
  const Values before = values;
  const bool wasSealed = std::exchange(sealed, false);
  for (const auto& [key, value] : restored) Set(key, value);
  Commit();
  const bool committed = changed.empty();
  // The keys stay in `changed`, but WriteChanged looks up their values anew, so a later commit
  // writes the old state.
  if (!committed) values = before;
  sealed = committed || wasSealed;
  return committed;
}

void PrefStore::WriteChanged() {
  // Takes the write lock at the start, so that a busy database fails here and not midway.
  Execute(database.get(), "BEGIN IMMEDIATE");
  Statement write(database.get(), "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
  Statement erase(database.get(), "DELETE FROM prefs WHERE key = ?");
  for (const std::string& key : changed) {
    const auto found = values.find(key);
    // A changed key that is no longer in `values` was deleted.
    Statement& statement = found == values.end() ? erase : write;
    statement.Bind(1, key);
    if (found != values.end()) std::visit([&](const auto& value) { write.Bind(2, value); }, found->second);
    statement.Step();
  }
  Execute(database.get(), "COMMIT");
}

}  // namespace vm
