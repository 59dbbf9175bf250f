#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cloud/BackupService.h"

namespace vm::cloud {

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 0;             // 0: any free port.
  std::string certificate;  // PEM files. With them the server speaks HTTPS.
  std::string key;
  std::vector<std::string> trustedProxies;  // Whose X-Forwarded-For names the caller.
  // A connection is closed when its headers aren't all in this long after it opened, or when it sends
  // nothing for the silence, midway through a body or while the server waits for it to take its answer.
  std::chrono::milliseconds headerTime = std::chrono::seconds(20);
  std::chrono::milliseconds silence = std::chrono::seconds(20);
  // A request that can't start this long after it came in whole is answered 503 without being run.
  std::chrono::milliseconds startDeadline = std::chrono::seconds(10);
  // Connections that one address, or one IPv6 /64, may hold at once; a trusted proxy may hold any number.
  size_t connectionsPerAddress = 128;
  // A body that, this long after it began, has come at under 500 bytes a second on average is cut off.
  std::chrono::milliseconds bodyGrace = std::chrono::seconds(20);
  // What the bodies of the requests held at once may take together; an upload beyond it gets 503.
  size_t bodyBudget = 256 * 1024 * 1024;
  // For tests: called at each step of each request ("read", "admit", "answer", "write"), so that a fault
  // thrown there shows that it ends that request alone.
  std::function<void(const char* step)> fault = [](const char*) {};
};

/// Serves a backup service over HTTP or HTTPS, on threads of its own, for as long as it lives. While the
/// database can't be reached it answers 503, with a time to try again after.
///
/// One request to a connection. Its bytes are read, and its answer written, by a few threads, each waiting on
/// connections of its own; only a request that has all come in takes one of the workers, so a slow client
/// keeps nobody else waiting. Sign-ins and sign-ups wait for threads of their own, two for each hash that the
/// service makes at once.
class HttpServer {
 public:
  /// Throws std::runtime_error when the port or the certificate can't be used.
  HttpServer(BackupService& service, const ServerOptions& options);
  /// Cuts every connection that is open.
  ~HttpServer();

  /// Stops listening, and returns once every request that has come in has been answered, run or, when it
  /// can't start by its deadline, refused; each connection that is still coming in is served too. What is
  /// still open after the grace is cut.
  void Finish(std::chrono::milliseconds grace = std::chrono::seconds(20));

  const std::string& Url() const { return url; }

 private:
  struct Transport;

  std::unique_ptr<Transport> transport;
  std::string url;
};

}  // namespace vm::cloud
