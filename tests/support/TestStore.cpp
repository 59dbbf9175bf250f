#include "support/TestStore.h"

#include <fstream>

#include "cloud/PostgresDatabase.h"
#include "cloud/SqliteDatabase.h"

namespace vm {

std::string StoreName(const testing::TestParamInfo<StoreKind>& kind) {
  return kind.param == StoreKind::SQLite ? "SQLite" : "Postgres";
}

void PrintTo(StoreKind kind, std::ostream* out) {
  *out << (kind == StoreKind::SQLite ? "SQLite" : "Postgres");
}

TestStore::TestStore(StoreKind kind) : kind(kind) {
  if (kind == StoreKind::Postgres) scratch.emplace();
}

std::unique_ptr<cloud::Database> TestStore::Open() const {
  if (scratch) return std::make_unique<cloud::PostgresDatabase>(scratch->Url());
  return std::make_unique<cloud::SqliteDatabase>(folder.Path());
}

std::vector<std::string> TestStore::ServerArguments() const {
  if (scratch) return {"--database", scratch->Url()};
  return {"--data", folder.Path()};
}

std::string TestStore::Contents() const {
  if (scratch) {
    constexpr char kEverything[] =
        "SELECT concat_ws(' ', (SELECT string_agg(t::text, ' ') FROM accounts t), (SELECT "
        "string_agg(t::text, "
        "' ') FROM tokens t), (SELECT string_agg(t::text, ' ') FROM records t), (SELECT string_agg(t::text, "
        "' ') FROM failures t))";
    return cloud::PostgresDatabase(scratch->Url(), 1).Run(kEverything, {}, cloud::Rerun::kSafe).at(0);
  }
  std::string files;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
    std::ifstream in(file.path(), std::ios::binary);
    files.append(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

}  // namespace vm
