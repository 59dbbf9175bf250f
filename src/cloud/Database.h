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

/// Runs one statement at a time, from any thread. The statements are written once for every database that
/// the service can use: `$1`, `$2`... stand for the arguments. A write is kept when Run returns, or it
/// throws.
class Database {
 public:
  using Argument = std::variant<int64_t, std::string_view>;
  using Row = std::vector<std::string>;

  virtual ~Database() = default;

  /// Runs one statement to its end and gives its last row, which is empty when there was none. Throws
  /// Unavailable when the database can't be reached, and std::runtime_error when it refuses the statement.
  virtual Row Run(const char* sql, std::initializer_list<Argument> arguments) = 0;
};

}  // namespace vm::cloud
