#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cloud/BackupService.h"

namespace httplib {
class Server;
}

namespace vm::cloud {

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 0;             // 0: any free port.
  std::string certificate;  // PEM files. With them the server speaks HTTPS.
  std::string key;
  std::vector<std::string> trustedProxies;  // Whose X-Forwarded-For names the caller.
};

/// What the routes answer with.
struct Served {
  BackupService& service;
  std::vector<std::string> trustedProxies;
};

/// Serves a backup service over HTTP or HTTPS, on threads of its own, for as long as it lives. While the
/// database can't be reached it answers 503, with a time to try again after.
class HttpServer {
 public:
  /// Throws std::runtime_error when the port or the certificate can't be used.
  HttpServer(BackupService& service, const ServerOptions& options);
  ~HttpServer();

  const std::string& Url() const { return url; }

 private:
  int Bind(const ServerOptions& options);

  const Served served;
  std::unique_ptr<httplib::Server> server;
  int listeningSocket = -1;
  std::string url;
  std::thread listener;
};

}  // namespace vm::cloud
