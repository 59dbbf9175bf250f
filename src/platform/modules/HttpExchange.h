#pragma once

#include <stop_token>
#include <string>

#include "cloud/Protocol.h"

namespace vm {

/// Where a backup server listens.
struct HttpAddress {
  bool secure = false;
  std::string host;
  int port = 0;
  std::string basePath;
};

/// The entry of the module vellumark-http: carries one request to the server and blocks until it is
/// answered or stopped. Throws when it isn't.
using HttpExchange = void(const HttpAddress& address, const cloud::Request& request, std::stop_token stop,
                          cloud::Response& response);

}  // namespace vm
