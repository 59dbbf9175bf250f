#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "cloud/Hashing.h"

namespace vm::cloud {

/// The word that makes the server's program a hashing process, which serves the socket on its standard input.
inline constexpr char kHashingWord[] = "--hash-passwords";

/// Hashes in processes of their own, each of the server's program run with the word above, each making one
/// hash at a time. A hash maps its 19 MB and unmaps them again, and every thread of a process waits while its
/// memory map changes: in processes of their own, the hashes keep nobody of the server waiting, nor each
/// other. A process that has ended or hangs is replaced, and the question that met it is asked again of the
/// new one. The processes end when the server does, whatever ends it: their sockets close.
class HashingProcesses final : public Hashing {
 public:
  /// Starts them all, from the program at that path; throws std::runtime_error when it can't.
  HashingProcesses(std::string program, size_t count);
  /// Returns once every process has ended.
  ~HashingProcesses() override;
  HashingProcesses(const HashingProcesses&) = delete;
  HashingProcesses& operator=(const HashingProcesses&) = delete;

  size_t AtOnce() const override { return count; }
  std::string Hash(const std::string& password) override;
  bool Matches(const std::string& hash, const std::string& password) override;

 private:
  class Hasher;

  std::string Ask(const std::string& question);
  std::unique_ptr<Hasher> Take();
  void Give(std::unique_ptr<Hasher> hasher);

  const std::string program;
  const size_t count;
  std::mutex mutex;
  std::condition_variable given;
  // In turns, so that each is soon found out when it has gone. An empty place starts a new one.
  std::deque<std::unique_ptr<Hasher>> idle;
};

/// A hashing process's own loop: answers on the socket until it closes, then returns what the process exits
/// with.
int ServeHashing(int socket);

}  // namespace vm::cloud
