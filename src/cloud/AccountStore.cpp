#include "cloud/AccountStore.h"

namespace vm::cloud {

// A statement that may have run already is sent again only where that changes nothing: reads, the record's
// upsert (its moment stays the same), and dropping what has expired by a given time. Adding an account or a
// token, and counting attempts, are not.

bool AccountStore::AddAccount(const std::string& email, const Account& account) {
  return Select("INSERT INTO accounts VALUES($1, $2, $3) ON CONFLICT DO NOTHING RETURNING uid",
                {email, account.uid, account.passwordHash}, Rerun::kUnsafe)
      .has_value();
}

std::optional<Account> AccountStore::FindAccount(const std::string& email) {
  const Database::Row row =
      database->Run("SELECT uid, password_hash FROM accounts WHERE email = $1", {email}, Rerun::kSafe);
  if (row.empty()) return std::nullopt;
  return Account{row[0], row[1]};
}

void AccountStore::AddToken(const std::string& tokenHash, const std::string& uid, int64_t expires) {
  database->Run("INSERT INTO tokens VALUES($1, $2, $3)", {tokenHash, uid, expires}, Rerun::kUnsafe);
}

void AccountStore::DropExpired(int64_t now) {
  database->Run("DELETE FROM tokens WHERE expires <= $1", {now}, Rerun::kSafe);
  database->Run("DELETE FROM failures WHERE forgotten_at <= $1", {now}, Rerun::kSafe);
}

std::optional<std::string> AccountStore::TokenOwner(const std::string& tokenHash, int64_t now) {
  return Select("SELECT uid FROM tokens WHERE hash = $1 AND expires > $2", {tokenHash, now}, Rerun::kSafe);
}

void AccountStore::WriteRecord(const std::string& uid, const std::string& record, int64_t arrived,
                               Order order) {
  // One statement, so that the comparison and the write are one step whichever process makes them. An upload
  // of the same moment as the stored one replaces it: sent again after a lost connection, the statement then
  // stores what it stored the first time.
  database->Run(
      "INSERT INTO records(uid, record, arrived) VALUES($1, $2, $3) ON CONFLICT(uid) DO UPDATE SET record = "
      "excluded.record, arrived = CASE WHEN records.arrived > excluded.arrived THEN records.arrived ELSE "
      "excluded.arrived END WHERE records.arrived <= excluded.arrived OR $4 = 1",
      {uid, record, arrived, int64_t{order == Order::kLatest}}, Rerun::kSafe);
}

std::optional<std::string> AccountStore::ReadRecord(const std::string& uid) {
  return Select("SELECT record FROM records WHERE uid = $1", {uid}, Rerun::kSafe);
}

AccountStore::Attempts AccountStore::CountAttempt(const std::string& name, int64_t now,
                                                  int64_t pauseSeconds) {
  // One statement, so that processes counting at once each see their own attempt. A refused attempt
  // doesn't lengthen the spell, so that the time to wait that a refusal gives holds.
  const Database::Row row = database->Run(
      "INSERT INTO failures VALUES($1, 1, $3) ON CONFLICT(name) DO UPDATE SET attempts = CASE WHEN "
      "failures.forgotten_at <= $2 THEN 1 ELSE failures.attempts + 1 END, forgotten_at = CASE WHEN "
      "failures.forgotten_at <= $2 THEN $3 ELSE failures.forgotten_at END RETURNING attempts, forgotten_at",
      {name, now, now + pauseSeconds}, Rerun::kUnsafe);
  return {std::stoi(row.at(0)), std::stoll(row.at(1))};
}

void AccountStore::UncountAttempt(const std::string& name) {
  database->Run("UPDATE failures SET attempts = attempts - 1 WHERE name = $1 AND attempts > 0", {name},
                Rerun::kUnsafe);
}

void AccountStore::ForgetAttempts(const std::string& name) {
  // Again, it could forget an attempt that another request counted in between.
  database->Run("DELETE FROM failures WHERE name = $1", {name}, Rerun::kUnsafe);
}

std::optional<std::string> AccountStore::Select(const char* sql,
                                                std::initializer_list<Database::Argument> arguments,
                                                Rerun rerun) {
  Database::Row row = database->Run(sql, arguments, rerun);
  if (row.empty()) return std::nullopt;
  return std::move(row.front());
}

}  // namespace vm::cloud
