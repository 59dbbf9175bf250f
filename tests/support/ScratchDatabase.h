#pragma once

#include <string>

namespace vm {

/// A database of its own for one test, in the scratch PostgreSQL cluster that the test set-up starts
/// (tools/setup/scratch-postgres.sh), dropped when this goes. It makes libpq find the cluster's password,
/// also in the processes that the test starts.
class ScratchDatabase {
 public:
  ScratchDatabase();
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

}  // namespace vm
