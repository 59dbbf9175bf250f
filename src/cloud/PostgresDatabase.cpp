#include "cloud/PostgresDatabase.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <cstring>
#include <regex>

namespace vm::cloud {
namespace {

// The tables are made under a lock, because processes that start at once would each try to make them.
const std::string kSchema =
    std::string("BEGIN; SELECT pg_advisory_xact_lock(1610612736);") + kTables + "COMMIT;";

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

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

/// Errors that end when the server is back or less busy: a lost connection, a shutdown, a lack of resources,
/// a conflict between transactions.
bool Passing(const char* state) {
  const std::string kind(state ? state : "", 0, 2);
  return kind.empty() || kind == "08" || kind == "53" || kind == "57" || kind == "40";
}

[[noreturn]] void Fail(PGconn* connection, const PGresult* result) {
  const std::string message = OneLine(PQerrorMessage(connection));
  if (PQstatus(connection) != CONNECTION_OK || Passing(PQresultErrorField(result, PG_DIAG_SQLSTATE))) {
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
          "the database address must not hold the password: put it in PGPASSWORD, a password file or a "
          "service file");
    }
  }
}

/// A connection lent to one statement, and given back to the pool after it.
class PostgresDatabase::Lease {
 public:
  explicit Lease(PostgresDatabase& pool) : pool(pool), connection(pool.Take()) {}
  ~Lease() { pool.Give(std::move(connection)); }
  PGconn* get() const { return connection.get(); }

 private:
  PostgresDatabase& pool;
  Connection connection;
};

void PostgresDatabase::Closer::operator()(pg_conn* connection) const { PQfinish(connection); }

PostgresDatabase::PostgresDatabase(std::string address, size_t connections)
    : address(std::move(address)), mostConnections(connections) {
  CheckDatabaseAddress(this->address);
  const Lease first(*this);
  const Result result(PQexec(first.get(), kSchema.c_str()), PQclear);
  if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) Fail(first.get(), result.get());
}

PostgresDatabase::~PostgresDatabase() = default;

Database::Row PostgresDatabase::Run(const char* sql, std::initializer_list<Argument> arguments) {
  std::vector<std::string> texts;
  for (const Argument& argument : arguments) {
    const auto* text = std::get_if<std::string_view>(&argument);
    texts.push_back(text ? std::string(*text) : std::to_string(std::get<int64_t>(argument)));
  }
  std::vector<const char*> values;
  for (const std::string& text : texts) values.push_back(text.c_str());

  const Lease connection(*this);
  const Result result(PQexecParams(connection.get(), sql, static_cast<int>(values.size()), nullptr,
                                   values.data(), nullptr, nullptr, 0),
                      PQclear);
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) Fail(connection.get(), result.get());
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
  returned.wait(lock, [this] { return !idle.empty() || opened < mostConnections; });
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
  if (PQstatus(connection.get()) != CONNECTION_OK) PQreset(connection.get());  // The server may be back.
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
