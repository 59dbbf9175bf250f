#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cloud/Database.h"

namespace vm::cloud {

struct Account {
  std::string uid;
  std::string passwordHash;
};

/// Accounts, tokens, records and counts of attempts at signing in and up, kept in a database that every
/// process of the service may share. Thread-safe; each call is one statement, whole or not at all.
class AccountStore {
 public:
  explicit AccountStore(std::unique_ptr<Database> database) : database(std::move(database)) {}

  /// False when the address already has an account.
  bool AddAccount(const std::string& email, const Account& account);
  std::optional<Account> FindAccount(const std::string& email);

  void AddToken(const std::string& tokenHash, const std::string& uid, int64_t expires);
  /// Drops the tokens that have expired and the counts whose spell is over.
  void DropExpired(int64_t now);
  std::optional<std::string> TokenOwner(const std::string& tokenHash, int64_t now);

  /// How an upload stands among the other uploads of its account.
  enum class Order : bool {
    /// By the moment that it came in whole: it is stored only when no upload that came in later is, whatever
    /// held it up on the way.
    kByArrival,
    /// As the latest, for an upload that is handled as it comes in: it is stored whatever the moments say,
    /// and the stored moment never goes back, so that a clock set back costs no upload.
    kLatest,
  };
  /// Stores the record with the moment that its upload came in whole, in microseconds since 1970.
  void WriteRecord(const std::string& uid, const std::string& record, int64_t arrived, Order order);
  std::optional<std::string> ReadRecord(const std::string& uid);

  /// The attempts under one name in the spell that its first attempt started.
  struct Attempts {
    int count = 0;
    int64_t spellEnds = 0;
  };
  /// Counts one more attempt under a name, in a new spell of pauseSeconds when the last one is over.
  Attempts CountAttempt(const std::string& name, int64_t now, int64_t pauseSeconds);
  /// Takes one attempt back.
  void UncountAttempt(const std::string& name);
  void ForgetAttempts(const std::string& name);

 private:
  std::optional<std::string> Select(const char* sql, std::initializer_list<Database::Argument> arguments,
                                    Rerun rerun);

  std::unique_ptr<Database> database;
};

}  // namespace vm::cloud
