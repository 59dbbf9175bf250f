#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "cloud/Database.h"

struct sqlite3;

namespace vm::cloud {

/// The service's tables in accounts.db in one folder, for one process: nothing to set up.
class SqliteDatabase : public Database {
 public:
  explicit SqliteDatabase(const std::filesystem::path& folder);

  /// One file, opened once: there is no connection to lose, so nothing is ever sent twice.
  Row Run(const char* sql, std::initializer_list<Argument> arguments, Rerun rerun) override;

 private:
  bool HasColumn(const AddedColumn& column);
  void AddMissingColumns();
  [[noreturn]] void Fail() const;

  std::mutex mutex;
  std::shared_ptr<sqlite3> database;
};

}  // namespace vm::cloud
