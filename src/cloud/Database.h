#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vm::cloud {

/// The database can't be reached for now. The service answers that it is busy, and the caller tries again.
struct Unavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The service's tables, in SQL that each database reads: made when missing, and left as they are otherwise.
inline constexpr char kTables[] = R"(
  CREATE TABLE IF NOT EXISTS accounts(email TEXT PRIMARY KEY, uid TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS tokens(hash TEXT PRIMARY KEY, uid TEXT NOT NULL, expires BIGINT NOT NULL);
  CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens(expires);
  CREATE TABLE IF NOT EXISTS records(uid TEXT PRIMARY KEY, record TEXT NOT NULL, arrived BIGINT NOT NULL DEFAULT 0);
  CREATE TABLE IF NOT EXISTS failures(name TEXT PRIMARY KEY, attempts INTEGER NOT NULL, forgotten_at BIGINT NOT NULL);
  CREATE INDEX IF NOT EXISTS failures_by_age ON failures(forgotten_at);
)";

/// A column that the tables above have gained since they were first made. Each database adds it, in its own
/// words, to a table of an earlier version that lacks it, keeping the rows as they are.
struct AddedColumn {
  const char* table;
  const char* name;
  const char* definition;
};
inline constexpr AddedColumn kAddedColumns[] = {
    // When the record's upload had come in whole, in microseconds since 1970; 0 for records from before.
    {"records", "arrived", "BIGINT NOT NULL DEFAULT 0"},
};

/// Whether a statement may be sent once more when the connection it went out on breaks before its answer
/// comes, so that it may have run already. Only where running it twice does no more than running it once: a
/// read, or a write that sets the same row to the same values.
enum class Rerun : bool { kUnsafe, kSafe };

/// Runs one statement at a time, from any thread. The statements are written once for every database that
/// the service can use: `$1`, `$2`... stand for the arguments. A write is kept when Run returns, or it
/// throws.
class Database {
 public:
  using Argument = std::variant<int64_t, std::string_view>;
  using Row = std::vector<std::string>;

  virtual ~Database() = default;

  /// Runs one statement to its end and gives its last row, which is empty when there was none. Throws
  /// Unavailable when the database can't be reached or can't write for now, and std::runtime_error when it
  /// refuses the statement.
  virtual Row Run(const char* sql, std::initializer_list<Argument> arguments, Rerun rerun) = 0;
};

}  // namespace vm::cloud
