#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloud/Database.h"
#include "support/ScratchDatabase.h"
#include "support/TempFolder.h"

namespace vm {

/// The two databases that the backup service keeps its data in.
enum class StoreKind { SQLite, Postgres };
inline constexpr StoreKind kStoreKinds[] = {StoreKind::SQLite, StoreKind::Postgres};
std::string StoreName(const testing::TestParamInfo<StoreKind>& kind);
void PrintTo(StoreKind kind, std::ostream* out);

/// Fresh, empty data for one test: SQLite in a folder, or a database of the scratch PostgreSQL cluster.
class TestStore {
 public:
  explicit TestStore(StoreKind kind);

  /// A new connection to the same data, as another process would open it.
  std::unique_ptr<cloud::Database> Open() const;
  /// What tells the server program where the data is.
  std::vector<std::string> ServerArguments() const;
  /// Everything that the database holds, as text.
  std::string Contents() const;
  /// Runs SQL on the data before the service opens it, as an earlier version of the service would have.
  void Prepare(const std::string& sql) const;

 private:
  StoreKind kind;
  TempFolder folder;
  std::optional<ScratchDatabase> scratch;
};

}  // namespace vm
