#include "cloud/PostgresDatabase.h"

#include <libpq-fe.h>
#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <regex>

namespace vm::cloud {
namespace {

/// The tables, made or brought up to date under a lock, because processes that start at once would each try
/// to. A column is added only where it is missing: altering a table waits for every reader of it, a backup
/// included, and holds up every later statement on it meanwhile.
std::string Schema() {
  std::string schema = std::string("BEGIN; SELECT pg_advisory_xact_lock(1610612736);") + kTables;
  for (const AddedColumn& column : kAddedColumns) {
    schema += std::string("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_attribute WHERE attrelid = '") +
              column.table + "'::regclass AND attname = '" + column.name +
              "' AND NOT attisdropped) THEN ALTER TABLE " + column.table + " ADD COLUMN " + column.name +
              " " + column.definition + "; END IF; END $$;";
  }
  return schema + "COMMIT;";
}

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;
using Clock = std::chrono::steady_clock;

/// libpq's messages on one line, and without the password, should the server ever quote it.
std::string OneLine(const char* message) {
  std::string line = std::regex_replace(message, std::regex(R"([\s\x01-\x1f]+)"), " ");
  line.erase(line.find_last_not_of(' ') + 1);
  const char* password = std::getenv("PGPASSWORD");
  for (size_t at = 0; password && *password && (at = line.find(password)) != std::string::npos;) {
    line.replace(at, std::strlen(password), "***");
  }
  return line;
}

/// Errors that end when the server is back, writable again or less busy: a lost connection, a shutdown, a
/// database that only reads for now (a standby, until it is promoted), a lack of resources, a conflict
/// between transactions.
bool Passing(const char* state) {
  const std::string code(state ? state : "");
  const std::string kind = code.substr(0, 2);
  return code.empty() || code == "25006" || kind == "08" || kind == "53" || kind == "57" || kind == "40";
}

/// The connection broke after the statement went out, so that it may have run.
struct Broken : Unavailable {
  using Unavailable::Unavailable;
};

[[noreturn]] void Fail(PGconn* connection, const PGresult* result) {
  const std::string message = OneLine(PQerrorMessage(connection));
  if (PQstatus(connection) != CONNECTION_OK) throw Broken("the database is unavailable: " + message);
  if (Passing(PQresultErrorField(result, PG_DIAG_SQLSTATE))) {
    throw Unavailable("the database is unavailable: " + message);
  }
  throw std::runtime_error("the database refused a statement: " + message);
}

Database::Row LastRow(const PGresult* result) {
  Database::Row row;
  const int last = PQntuples(result) - 1;
  for (int column = 0; last >= 0 && column < PQnfields(result); ++column) {
    row.emplace_back(PQgetvalue(result, last, column), PQgetlength(result, last, column));
  }
  return row;
}

/// Waits until the connection's socket is ready for these events; false when the deadline comes first. An
/// interrupted wait, or a connection that has lost its socket, returns at once, and the caller looks again.
bool AwaitSocket(PGconn* connection, short events, Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  pollfd socket{PQsocket(connection), events, 0};
  return socket.fd < 0 || (left > 0 && poll(&socket, 1, static_cast<int>(left)) != 0);
}

/// Sends what libpq holds and reads until the answer is whole; false when the deadline comes first. A lost
/// connection ends the wait too, and PQgetResult then tells what went wrong.
bool AwaitAnswer(PGconn* connection, Clock::time_point deadline) {
  int unsent = 0;
  while ((unsent = PQflush(connection)) == 1) {
    if (!AwaitSocket(connection, POLLIN | POLLOUT, deadline)) return false;
    if (!PQconsumeInput(connection)) return true;
  }
  while (unsent == 0 && PQisBusy(connection)) {
    if (!AwaitSocket(connection, POLLIN, deadline)) return false;
    if (!PQconsumeInput(connection)) return true;
  }
  return true;
}

/// Whether an idle connection has something to say: only a server that ends it does, with the reason and
/// then the end of the stream, as after a restart.
bool Ending(PGconn* connection) {
  pollfd socket{PQsocket(connection), POLLIN, 0};
  return socket.fd < 0 || poll(&socket, 1, 0) != 0;
}

}  // namespace

void CheckDatabaseAddress(const std::string& address) {
  char* error = nullptr;
  const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(
      PQconninfoParse(address.c_str(), &error), PQconninfoFree);
  PQfreemem(error);  // It may quote the address, and with it a password.
  if (!options) throw std::invalid_argument("the database address is not one that PostgreSQL reads");
  for (const PQconninfoOption* option = options.get(); option->keyword; ++option) {
    if (std::string_view(option->keyword) == "password" && option->val && *option->val) {
      throw std::invalid_argument(
          "the database address must not hold the password: put it in a password file or a service file "
          "(or PGPASSWORD, which the process's user can read in its environment)");
    }
  }
}

/// A connection lent to one statement, and given back to the pool after it.
class PostgresDatabase::Lease {
 public:
  explicit Lease(PostgresDatabase& pool) : pool(pool), connection(pool.Take()) {}
  ~Lease() { pool.Give(std::move(connection)); }
  PGconn* get() const { return connection.get(); }
  /// Opens the connection again, as a new one.
  void Reopen() { PQreset(connection.get()); }
  /// Closes a connection whose statement may still be running, so that no one else is lent it.
  void Drop() { connection.reset(); }

 private:
  PostgresDatabase& pool;
  Connection connection;
};

void PostgresDatabase::Closer::operator()(pg_conn* connection) const { PQfinish(connection); }

PostgresDatabase::PostgresDatabase(std::string address, size_t connections,
                                   std::chrono::milliseconds patience)
    : address(std::move(address)), mostConnections(connections), patience(patience) {
  CheckDatabaseAddress(this->address);
  Lease first(*this);
  const std::string schema = Schema();
  const auto send = [&schema](PGconn* connection) { return PQsendQuery(connection, schema.c_str()); };
  Exchange(first, send, Rerun::kSafe);  // Each table and column is made only when it is missing.
}

PostgresDatabase::~PostgresDatabase() = default;

Database::Row PostgresDatabase::Run(const char* sql, std::initializer_list<Argument> arguments, Rerun rerun) {
  std::vector<std::string> texts;
  for (const Argument& argument : arguments) {
    const auto* text = std::get_if<std::string_view>(&argument);
    texts.push_back(text ? std::string(*text) : std::to_string(std::get<int64_t>(argument)));
  }
  std::vector<const char*> values;
  for (const std::string& text : texts) values.push_back(text.c_str());

  Lease connection(*this);
  const auto send = [&](PGconn* connection) {
    return PQsendQueryParams(connection, sql, static_cast<int>(values.size()), nullptr, values.data(),
                             nullptr, nullptr, 0);
  };
  return Exchange(connection, send, rerun);
}

Database::Row PostgresDatabase::Exchange(Lease& connection, const Send& send, Rerun rerun) {
  try {
    return ExchangeOnce(connection, send);
  } catch (const Broken&) {
    // Most often the server was restarted while the statement was on its way.
    if (rerun == Rerun::kUnsafe) throw;
    connection.Reopen();
    return ExchangeOnce(connection, send);
  }
}

Database::Row PostgresDatabase::ExchangeOnce(Lease& connection, const Send& send) {
  const Clock::time_point deadline = Clock::now() + patience;
  PGconn* const pg = connection.get();
  if (PQstatus(pg) != CONNECTION_OK) {
    throw Unavailable("can't open the database: " + OneLine(PQerrorMessage(pg)));
  }
  // Without blocking, so that a full socket can't hold the sender past the deadline either.
  if (PQsetnonblocking(pg, 1) != 0 || !send(pg)) Fail(pg, nullptr);
  const auto tooLate = [&] {
    connection.Drop();
    return Unavailable("the database gave no answer in " + std::to_string(patience.count()) + " ms");
  };
  Result result(nullptr, PQclear);
  for (bool more = true; more;) {
    if (!AwaitAnswer(pg, deadline)) throw tooLate();
    PGresult* next = PQgetResult(pg);
    if (next) result.reset(next);
    more = next != nullptr;
  }
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) Fail(pg, result.get());
  return LastRow(result.get());
}

PostgresDatabase::Connection PostgresDatabase::Connect() const {
  // The address may set its own wait; the text is always UTF-8, as the service checks it.
  const char* keys[] = {"connect_timeout", "application_name", "dbname", "client_encoding", nullptr};
  const char* values[] = {"5", "vellumark-cloud", address.c_str(), "UTF8", nullptr};
  Connection connection(PQconnectdbParams(keys, values, 1));
  if (PQstatus(connection.get()) != CONNECTION_OK) {
    throw Unavailable("can't open the database: " + OneLine(PQerrorMessage(connection.get())));
  }
  PQsetNoticeProcessor(
      connection.get(), [](void*, const char*) {}, nullptr);  // Such as "already exists".
  return connection;
}

PostgresDatabase::Connection PostgresDatabase::Take() {
  std::unique_lock lock(mutex);
  if (!returned.wait_for(lock, patience, [this] { return !idle.empty() || opened < mostConnections; })) {
    throw Unavailable("every connection to the database stayed busy for " + std::to_string(patience.count()) +
                      " ms");
  }
  if (idle.empty()) {
    ++opened;
    lock.unlock();
    try {
      return Connect();
    } catch (...) {
      Give(nullptr);
      throw;
    }
  }
  Connection connection = std::move(idle.back());
  idle.pop_back();
  lock.unlock();
  // The server may be back, or have ended the connection while it was idle: a statement that was never sent
  // can't have run, so this costs no request anything.
  if (PQstatus(connection.get()) != CONNECTION_OK || Ending(connection.get())) PQreset(connection.get());
  return connection;
}

void PostgresDatabase::Give(Connection connection) {
  const std::lock_guard lock(mutex);
  if (connection) {
    idle.push_back(std::move(connection));
  } else {
    --opened;
  }
  returned.notify_one();
}

}  // namespace vm::cloud
