#pragma once

#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>

#include "cloud/Protocol.h"

namespace vm {

/// Carries one request to the backup service and blocks until it is answered or stopped. Throws when it
/// isn't.
using CloudTransport = std::function<cloud::Response(const cloud::Request&, std::stop_token)>;

/// Reaches a server. Throws at once for an address that is malformed or would expose the password.
CloudTransport HttpTransport(const std::string& url);
/// Runs the service inside this process. Its database is opened by the first request.
CloudTransport LocalTransport(const std::filesystem::path& folder);

}  // namespace vm
