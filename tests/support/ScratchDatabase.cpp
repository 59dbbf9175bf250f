#include "support/ScratchDatabase.h"

#include <libpq-fe.h>

#include <fstream>
#include <memory>
#include <stdexcept>

#include "cloud/Secrets.h"
#include "platform/Device.h"

namespace vm {
ScratchDatabase::ScratchDatabase() : name("test_" + cloud::RandomHex(8)) {
  const auto cluster = Device::AssetFolder().parent_path() / "postgres";
  std::ifstream(cluster / "socket") >> socketFolder;
  if (socketFolder.empty()) {
    throw std::runtime_error(
        "No scratch database runs: start one with tools/setup/scratch-postgres.sh start " + cluster.string());
  }
  setenv("PGPASSFILE", (cluster / "pgpass").c_str(), 1);
  url = UrlOf(name);
  Run("CREATE DATABASE " + name, false);
}

ScratchDatabase::~ScratchDatabase() {
  try {
    Run("DROP DATABASE " + name + " WITH (FORCE)", false);
  } catch (const std::exception&) {
    // The cluster goes anyway.
  }
}

std::string ScratchDatabase::UrlOf(const std::string& database) const {
  return "postgresql://vellumark@/" + database + "?host=" + socketFolder;
}

void ScratchDatabase::Run(const std::string& sql, bool inThisDatabase) const {
  const std::unique_ptr<PGconn, decltype(&PQfinish)> connection(
      PQconnectdb(UrlOf(inThisDatabase ? name : "postgres").c_str()), PQfinish);
  const std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(connection.get(), sql.c_str()), PQclear);
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    throw std::runtime_error(sql + ": " + PQerrorMessage(connection.get()));
  }
}

}  // namespace vm
