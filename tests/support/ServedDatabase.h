#pragma once

#include <memory>

#include "cloud/BackupService.h"
#include "cloud/HttpServer.h"
#include "cloud/PostgresDatabase.h"
#include "support/ScratchDatabase.h"

namespace vm {

/// A backup service that keeps everything in a scratch database, served on loopback for as long as it lives.
struct ServedDatabase {
  explicit ServedDatabase(const ScratchDatabase& database)
      : service(std::make_unique<cloud::PostgresDatabase>(database.Url())), server(service, {}) {}

  const std::string& Url() const { return server.Url(); }

  cloud::BackupService service;
  const cloud::HttpServer server;
};

}  // namespace vm
