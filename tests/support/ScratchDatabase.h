#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/TempFolder.h"

struct pg_conn;

namespace vm {

/// A database of its own for one test, in the scratch PostgreSQL cluster that the test set-up starts
/// (tools/setup/scratch-postgres.sh), or in another, dropped when this goes. It makes libpq find the
/// cluster's password, also in the processes that the test starts.
class ScratchDatabase {
 public:
  ScratchDatabase();
  /// In the cluster whose folder this is.
  explicit ScratchDatabase(const std::filesystem::path& cluster);
  ~ScratchDatabase();
  ScratchDatabase(const ScratchDatabase&) = delete;
  ScratchDatabase& operator=(const ScratchDatabase&) = delete;

  const std::string& Url() const { return url; }
  const std::string& Name() const { return name; }
  /// The address of another database of the same cluster.
  std::string UrlOf(const std::string& database) const;
  /// Runs SQL as the cluster's owner, in this database or in another.
  void Run(const std::string& sql, bool inThisDatabase = true) const;

 private:
  std::string socketFolder;
  std::string name;
  std::string url;
};

/// A cluster of one test's own, made by the same script, for what would upset the tests that share the
/// scratch cluster: a restart, or a server that is down for a while. It goes when this does.
class ScratchCluster {
 public:
  ScratchCluster();
  ScratchCluster(const ScratchCluster&) = delete;
  ScratchCluster& operator=(const ScratchCluster&) = delete;

  /// Its folder, for ScratchDatabase.
  std::filesystem::path Folder() const { return folder / "cluster"; }
  /// Does one of the script's actions to it: "restart", "halt" or "resume"; false when that fails.
  bool Do(const std::string& action) const;

 private:
  std::string Command(const std::string& action) const;

  TempFolder folder;
  /// Stops the cluster once the pipe to it closes: when this goes, or when the test dies before.
  std::unique_ptr<FILE, int (*)(FILE*)> keeper{nullptr, pclose};
};

/// A connection of the test's own to a database, for doing to it what an operator or a failure would.
class OwnConnection {
 public:
  explicit OwnConnection(const ScratchDatabase& database);
  ~OwnConnection();
  OwnConnection(const OwnConnection&) = delete;
  OwnConnection& operator=(const OwnConnection&) = delete;

  /// The first column of each row that the SQL gives.
  std::vector<std::string> Run(const std::string& sql) const;
  /// The processes that serve the service's own connections to this database, leaving out those of the tests
  /// that share the cluster; with `waiting`, only those that wait for a lock.
  std::vector<std::string> ServiceBackends(bool waiting = false) const;

 private:
  pg_conn* connection;
};

}  // namespace vm
