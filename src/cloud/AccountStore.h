#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace vm::cloud {

struct Account {
  std::string uid;
  std::string passwordHash;
};

/// Accounts, tokens and records in SQLite. Thread-safe; a write is on disk when it returns, or it throws.
class AccountStore {
 public:
  explicit AccountStore(const std::filesystem::path& folder);

  /// False when the address already has an account.
  bool AddAccount(const std::string& email, const Account& account);
  std::optional<Account> FindAccount(const std::string& email);

  void AddToken(const std::string& tokenHash, const std::string& uid, int64_t expires);
  void DropExpiredTokens(int64_t now);
  std::optional<std::string> TokenOwner(const std::string& tokenHash, int64_t now);

  void WriteRecord(const std::string& uid, const std::string& record);
  std::optional<std::string> ReadRecord(const std::string& uid);

 private:
  using Argument = std::variant<int64_t, std::string_view>;
  using Row = std::vector<std::string>;

  /// Runs one statement to its end and gives its last row, which is empty when there was none.
  Row Run(const char* sql, std::initializer_list<Argument> arguments);
  std::optional<std::string> Select(const char* sql, std::initializer_list<Argument> arguments);
  [[noreturn]] void Fail() const;

  std::mutex mutex;
  std::shared_ptr<sqlite3> database;
};

}  // namespace vm::cloud
