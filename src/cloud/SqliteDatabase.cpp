/*
 * Runs the service's statements on one SQLite connection. The constructor opens the file, applies
 * the settings and tables, and adds columns that an older file lacks. From then on everything goes
 * through Run, which holds the mutex from preparing a statement until it is finalized, so that
 * threads take turns and Fail reads the error of the statement that failed.
 */
#include "cloud/SqliteDatabase.h"

#include <sqlite3.h>

#include <algorithm>

namespace vm::cloud {
namespace {

constexpr int kBusyMilliseconds = 5000;
constexpr char kSettings[] = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;";

void Bind(sqlite3_stmt* statement, int index, const Database::Argument& argument) {
  if (const auto* text = std::get_if<std::string_view>(&argument)) {
    // SQLite keeps the pointer and copies nothing, so the text must outlive the statement. It
    // does: Run finalizes the statement before its caller's arguments go.
    sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  } else {
    sqlite3_bind_int64(statement, index, std::get<int64_t>(argument));
  }
}

Database::Row Columns(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The length is asked for after the text, since reading a number as text converts it first.
    // The count 12 arrives as "12" with length 2.
    row.emplace_back(text, sqlite3_column_bytes(statement, column));
  }
  return row;
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  fs::create_directories(folder);
  const fs::path file = folder / "accounts.db";
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // Owned before the result is checked: a failed open usually leaves a handle too, which holds the
  // message for Fail and must be closed.
  database.reset(opened, sqlite3_close);
  if (result != SQLITE_OK) Fail();
  // Before the first write, so that the journal files inherit it.
  std::error_code unsupported;
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, unsupported);
  // Set before the first statement, so that a file locked by another process is tried again for up
  // to 5 seconds.
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
  for (const char* sql : {kSettings, kTables}) {
    if (sqlite3_exec(opened, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
  }
  AddMissingColumns();
}

bool SqliteDatabase::HasColumn(const AddedColumn& column) {
  const Row found = Run("SELECT count(*) FROM pragma_table_info($1) WHERE name = $2",
                        {column.table, column.name}, Rerun::kSafe);
  return found.at(0) != "0";
}

void SqliteDatabase::AddMissingColumns() {
  const auto present = [this](const AddedColumn& column) { return HasColumn(column); };
  // The usual start ends here, without taking the write lock.
  if (std::ranges::all_of(kAddedColumns, present)) return;
  // In one transaction that writes, so that of two processes opening an older file at once only one adds
  // them.
  Run("BEGIN IMMEDIATE", {}, Rerun::kUnsafe);
  for (const AddedColumn& column : kAddedColumns) {
    // Asked again under the write lock, as another process may have added the column since the
    // first look. If a statement here throws, the constructor fails, and closing the connection
    // rolls the transaction back.
    if (present(column)) continue;
    const std::string add =
        std::string("ALTER TABLE ") + column.table + " ADD COLUMN " + column.name + " " + column.definition;
    Run(add.c_str(), {}, Rerun::kUnsafe);
  }
  Run("COMMIT", {}, Rerun::kUnsafe);
}

Database::Row SqliteDatabase::Run(const char* sql, std::initializer_list<Argument> arguments, Rerun) {
  // SQLite spells PostgreSQL's numbered arguments with a question mark.
  std::string statementText = sql;
  // "$1" becomes "?1". Every dollar sign changes, even inside quotes, so text that may hold one
  // must come as an argument.
  std::ranges::replace(statementText, '$', '?');
  const std::lock_guard lock(mutex);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(database.get(), statementText.c_str(), -1, &statement, nullptr) != SQLITE_OK) Fail();
  // Declared after the lock, so the statement is finalized before the mutex is released, also when
  // Fail throws.
  const std::shared_ptr<sqlite3_stmt> finalizer(statement, sqlite3_finalize);

  int index = 0;
  for (const Argument& argument : arguments) Bind(statement, ++index, argument);
  Row row;
  // Steps to the end, so that the statement completes; the last row is kept, and without any the
  // Row stays empty.
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) row = Columns(statement);
  if (result != SQLITE_DONE) Fail();
  return row;
}

void SqliteDatabase::Fail() const {
  const std::string message = std::string("accounts.db: ") + sqlite3_errmsg(database.get());
  // Another connection's lock passes, so this gets the type that callers such as
  // Throttle::TryRefund tell from lasting errors.
  if (sqlite3_errcode(database.get()) == SQLITE_BUSY) throw Unavailable(message);
  throw std::runtime_error(message);
}

}  // namespace vm::cloud
