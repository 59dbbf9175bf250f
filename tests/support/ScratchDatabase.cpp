/*
 * Creates databases and clusters for tests by way of libpq and a shell script, and removes them
 * again. A ScratchDatabase finds its server through the "socket" file in the cluster's folder, so
 * a ScratchCluster has to be up before a database is made in it. Failures throw during set-up,
 * while OwnConnection reports them as test failures and goes on.
 */
#include "support/ScratchDatabase.h"

#include <gmock/gmock.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "cloud/Secrets.h"
#include "platform/Device.h"

namespace vm {
namespace {

std::filesystem::path BuildFolder() { return Device::AssetFolder().parent_path(); }

}  // namespace

ScratchDatabase::ScratchDatabase() : ScratchDatabase(BuildFolder() / "postgres") {}

ScratchDatabase::ScratchDatabase(const std::filesystem::path& cluster) : name("test_" + cloud::RandomHex(8)) {
  std::ifstream(cluster / "socket") >> socketFolder;
  // A missing file leaves this empty too.
  if (socketFolder.empty()) {
    throw std::runtime_error(
        "No scratch database runs: start one with tools/setup/scratch-postgres.sh start " + cluster.string());
  }
  // Has to be set before the first connection. It holds for the whole process, so the database
  // made last decides which password file is used.
  setenv("PGPASSFILE", (cluster / "pgpass").c_str(), 1);
  url = UrlOf(name);
  // Sent through the "postgres" database, as this one doesn't exist yet.
  Run("CREATE DATABASE " + name, false);
}

ScratchDatabase::~ScratchDatabase() {
  try {
    // PostgreSQL can't drop the database that the command comes from, hence the other connection.
    // FORCE ends the sessions still open in this one.
    Run("DROP DATABASE " + name + " WITH (FORCE)", false);
  } catch (const std::exception&) {
    // The cluster goes anyway.
  }
}

std::string ScratchDatabase::UrlOf(const std::string& database) const {
  // The host is a folder, which makes libpq use the Unix socket in it.
  return "postgresql://vellumark@/" + database + "?host=" + socketFolder;
}

void ScratchDatabase::Run(const std::string& sql, bool inThisDatabase) const {
  const std::unique_ptr<PGconn, decltype(&PQfinish)> connection(
      PQconnectdb(UrlOf(inThisDatabase ? name : "postgres").c_str()), PQfinish);
  const std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(connection.get(), sql.c_str()), PQclear);
  // Also covers a failed connection: PQexec then gives null, whose status is a fatal error.
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    throw std::runtime_error(sql + ": " + PQerrorMessage(connection.get()));
  }
}

ScratchCluster::ScratchCluster() {
  // Made first, so that it removes what a failed start leaves too; its end of the pipe isn't inherited.
  keeper.reset(popen(("read -r _; " + Command("stop")).c_str(), "we"));
  if (!keeper || !Do("start")) {
    // Closes the pipe, and pclose waits for the shell, so the cluster is stopped before the
    // exception leaves.
    keeper.reset();
    throw std::runtime_error("The scratch cluster of this test didn't start.");
  }
}

bool ScratchCluster::Do(const std::string& action) const { return std::system(Command(action).c_str()) == 0; }

std::string ScratchCluster::Command(const std::string& action) const {
  return "bash '" + (BuildFolder() / "scratch-postgres.sh").string() + "' " + action + " '" +
         Folder().string() + "' >/dev/null";
}

OwnConnection::OwnConnection(const ScratchDatabase& database)
    : connection(PQconnectdb(database.Url().c_str())) {}

OwnConnection::~OwnConnection() { PQfinish(connection); }

std::vector<std::string> OwnConnection::Run(const std::string& sql) const {
  const std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(connection, sql.c_str()), PQclear);
  EXPECT_THAT(PQresultStatus(result.get()), testing::AnyOf(PGRES_COMMAND_OK, PGRES_TUPLES_OK))
      << PQerrorMessage(connection);
  std::vector<std::string> column;
  // No rows after a failure or a command without a result, so the list is then empty.
  for (int row = 0; row < PQntuples(result.get()); ++row)
    column.emplace_back(PQgetvalue(result.get(), row, 0));
  return column;
}

std::vector<std::string> OwnConnection::ServiceBackends(bool waiting) const {
  return Run(std::string("SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND "
                         "application_name = 'vellumark-cloud' AND backend_type = 'client backend'") +
             (waiting ? " AND wait_event_type = 'Lock'" : ""));
}

}  // namespace vm
