#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "cloud/Database.h"

struct pg_conn;

namespace vm::cloud {

/// The service's tables in a PostgreSQL database that any number of processes share. Each process keeps a
/// few connections and lends one to each statement. The password comes from where libpq looks for it
/// (PGPASSWORD, the password file, the service file), never from the address.
class PostgresDatabase : public Database {
 public:
  static constexpr size_t kConnections = 8;

  /// Connects at once. Throws std::invalid_argument for an address that isn't one or holds a password, and
  /// Unavailable, in one line, when the database can't be reached or refuses to open.
  explicit PostgresDatabase(std::string address, size_t connections = kConnections);
  ~PostgresDatabase() override;

  Row Run(const char* sql, std::initializer_list<Argument> arguments) override;

 private:
  struct Closer {
    void operator()(pg_conn* connection) const;
  };
  using Connection = std::unique_ptr<pg_conn, Closer>;
  class Lease;

  Connection Connect() const;
  Connection Take();
  void Give(Connection connection);

  const std::string address;
  const size_t mostConnections;
  std::mutex mutex;
  std::condition_variable returned;
  std::vector<Connection> idle;
  size_t opened = 0;
};

/// Checks an address for PostgresDatabase, as its constructor does.
void CheckDatabaseAddress(const std::string& address);

}  // namespace vm::cloud
