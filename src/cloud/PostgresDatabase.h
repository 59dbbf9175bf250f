#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "cloud/Database.h"

struct pg_conn;

namespace vm::cloud {

/// The service's tables in a PostgreSQL database that any number of processes share. Each process keeps a
/// few connections and lends one to each statement. The password comes from where libpq looks for it
/// (the password file, the service file, PGPASSWORD), never from the address. A statement that gets no
/// answer within the patience, or waits that long for a connection, is Unavailable: a database that hangs
/// or a network that drops everything must not hold the players' requests for good. A connection that the
/// server ended while it was idle, as a restart does, opens again before it is lent, so that a restarted
/// database costs no request.
class PostgresDatabase : public Database {
 public:
  static constexpr size_t kConnections = 8;
  static constexpr std::chrono::milliseconds kPatience{10'000};

  /// Connects at once. Throws std::invalid_argument for an address that isn't one or holds a password, and
  /// Unavailable, in one line, when the database can't be reached or refuses to open.
  explicit PostgresDatabase(std::string address, size_t connections = kConnections,
                            std::chrono::milliseconds patience = kPatience);
  ~PostgresDatabase() override;

  Row Run(const char* sql, std::initializer_list<Argument> arguments, Rerun rerun) override;

 private:
  struct Closer {
    void operator()(pg_conn* connection) const;
  };
  using Connection = std::unique_ptr<pg_conn, Closer>;
  class Lease;
  using Send = std::function<int(pg_conn*)>;

  Connection Connect() const;
  Connection Take();
  void Give(Connection connection);
  /// Sends a statement and waits for all of its answer. A connection that breaks on the way is opened again,
  /// and the statement sent again on it where the statement allows.
  Row Exchange(Lease& connection, const Send& send, Rerun rerun);
  /// Sends a statement once and waits for all of its answer; Unavailable when it comes too late.
  Row ExchangeOnce(Lease& connection, const Send& send);

  const std::string address;
  const size_t mostConnections;
  const std::chrono::milliseconds patience;
  std::mutex mutex;
  std::condition_variable returned;
  std::vector<Connection> idle;
  size_t opened = 0;
};

/// Checks an address for PostgresDatabase, as its constructor does.
void CheckDatabaseAddress(const std::string& address);

}  // namespace vm::cloud
