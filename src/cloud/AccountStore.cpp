#include "cloud/AccountStore.h"

#include <sqlite3.h>

#include <stdexcept>

namespace vm::cloud {
namespace {

constexpr int kBusyMilliseconds = 5000;
constexpr char kSchema[] = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = FULL;
  CREATE TABLE IF NOT EXISTS accounts(email TEXT PRIMARY KEY, uid TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS tokens(hash TEXT PRIMARY KEY, uid TEXT NOT NULL, expires INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens(expires);
  CREATE TABLE IF NOT EXISTS records(uid TEXT PRIMARY KEY, record TEXT NOT NULL);
)";

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  fs::create_directories(folder);
  const fs::path file = folder / "accounts.db";
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  database.reset(opened, sqlite3_close);
  if (result != SQLITE_OK) Fail();
  // Before the first write, so that the journal files inherit it.
  std::error_code unsupported;
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, unsupported);
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
  if (sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

bool AccountStore::AddAccount(const std::string& email, const Account& account) {
  return Select("INSERT INTO accounts VALUES(?, ?, ?) ON CONFLICT DO NOTHING RETURNING uid",
                {email, account.uid, account.passwordHash})
      .has_value();
}

std::optional<Account> AccountStore::FindAccount(const std::string& email) {
  const Row row = Run("SELECT uid, password_hash FROM accounts WHERE email = ?", {email});
  if (row.empty()) return std::nullopt;
  return Account{row[0], row[1]};
}

void AccountStore::AddToken(const std::string& tokenHash, const std::string& uid, int64_t expires) {
  Run("INSERT INTO tokens VALUES(?, ?, ?)", {tokenHash, uid, expires});
}

void AccountStore::DropExpiredTokens(int64_t now) { Run("DELETE FROM tokens WHERE expires <= ?", {now}); }

std::optional<std::string> AccountStore::TokenOwner(const std::string& tokenHash, int64_t now) {
  return Select("SELECT uid FROM tokens WHERE hash = ? AND expires > ?", {tokenHash, now});
}

void AccountStore::WriteRecord(const std::string& uid, const std::string& record) {
  Run("INSERT OR REPLACE INTO records VALUES(?, ?)", {uid, record});
}

std::optional<std::string> AccountStore::ReadRecord(const std::string& uid) {
  return Select("SELECT record FROM records WHERE uid = ?", {uid});
}

AccountStore::Row AccountStore::Run(const char* sql, std::initializer_list<Argument> arguments) {
  const std::lock_guard lock(mutex);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
  const std::shared_ptr<sqlite3_stmt> finalizer(statement, sqlite3_finalize);

  int index = 0;
  for (const Argument& argument : arguments) {
    if (const auto* text = std::get_if<std::string_view>(&argument)) {
      sqlite3_bind_text64(statement, ++index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    } else {
      sqlite3_bind_int64(statement, ++index, std::get<int64_t>(argument));
    }
  }

  Row row;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    row.clear();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      row.emplace_back(text, sqlite3_column_bytes(statement, column));
    }
  }
  if (result != SQLITE_DONE) Fail();
  return row;
}

std::optional<std::string> AccountStore::Select(const char* sql, std::initializer_list<Argument> arguments) {
  Row row = Run(sql, arguments);
  if (row.empty()) return std::nullopt;
  return std::move(row.front());
}

void AccountStore::Fail() const {
  throw std::runtime_error(std::string("accounts.db: ") + sqlite3_errmsg(database.get()));
}

}  // namespace vm::cloud
