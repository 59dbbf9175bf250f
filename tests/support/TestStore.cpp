/*
 * Gives a test storage of either kind behind one set of methods. The constructor fills scratch for
 * Postgres alone, and the later methods go by whether it is filled: if so they use that database,
 * otherwise the folder, which exists for both kinds.
 */
#include "support/TestStore.h"

#include <sqlite3.h>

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
    // string_agg gives null for an empty table, and concat_ws leaves nulls out, so one empty table
    // does not blank the others.
    constexpr char kEverything[] =
        "SELECT concat_ws(' ', (SELECT string_agg(t::text, ' ') FROM accounts t), (SELECT "
        "string_agg(t::text, "
        "' ') FROM tokens t), (SELECT string_agg(t::text, ' ') FROM records t), (SELECT string_agg(t::text, "
        "' ') FROM failures t))";
    return cloud::PostgresDatabase(scratch->Url(), 1).Run(kEverything, {}, cloud::Rerun::kSafe).at(0);
  }
  std::string files;
  // Reads the raw bytes of the files rather than rows, so the result is good for searching, not
  // for parsing.
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
    std::ifstream in(file.path(), std::ios::binary);
    files.append(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

void TestStore::Prepare(const std::string& sql) const {
  if (scratch) return scratch->Run(sql);
  sqlite3* opened = nullptr;
  const int result = sqlite3_open((folder.Path() / "accounts.db").c_str(), &opened);
  // SQLite usually hands back a handle even when opening fails. It must be closed too, and the
  // error message below is read from it first.
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
  if (result != SQLITE_OK || sqlite3_exec(opened, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sql + ": " + sqlite3_errmsg(opened));
  }
}

}  // namespace vm
