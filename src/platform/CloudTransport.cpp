/*
 * Makes the functions that carry a backup request, either over HTTP to a parsed address or
 * straight into a service in this process. The address is checked when the transport is made,
 * while the HTTP module and the local service wait for the first request.
 */
#include "platform/CloudTransport.h"

#include <arpa/inet.h>

#include <mutex>
#include <optional>
#include <regex>

#include "cloud/BackupService.h"
#include "platform/Module.h"
#include "platform/modules/HttpExchange.h"

namespace vm {
namespace {

bool IsLoopback(const std::string& host) {
  in_addr v4{};
  in6_addr v6{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return ntohl(v4.s_addr) >> 24 == IN_LOOPBACKNET;
  if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return host == "localhost";
}

HttpAddress ParseAddress(const std::string& url) {
  const std::regex form(R"((https?)://(?:\[([0-9A-Fa-f:]+)\]|([\w.-]+))(?::(\d{1,5}))?((?:/[\w.~-]+)*)/?)");
  std::smatch parts;
  // The whole text has to match, so a query or a user name is refused. At most five digits reach
  // `stoi`, which therefore can't overflow; 70000 matches the form but fails the limit of 65535.
  if (!std::regex_match(url, parts, form) || (parts[4].matched && std::stoi(parts[4]) > UINT16_MAX)) {
    throw std::runtime_error("The backup server's address is not valid.");
  }
  // Either the bracketed IPv6 group or the name group matches and the other is empty, so joining
  // them gives the host.
  HttpAddress address{
      .secure = parts[1] == "https", .host = parts[2].str() + parts[3].str(), .basePath = parts[5]};
  const int usualPort = address.secure ? 443 : 80;
  address.port = parts[4].matched ? std::stoi(parts[4]) : usualPort;
  if (!address.secure && !IsLoopback(address.host)) {
    throw std::runtime_error("A backup server on another machine needs an https:// address.");
  }
  return address;
}

cloud::Response Exchange(const HttpAddress& address, const cloud::Request& request, std::stop_token stop) {
  // Only a backup on another machine needs HTTP, and with it TLS: neither is loaded before then.
  static HttpExchange* const exchange =
      ModuleFunction<HttpExchange>("vellumark-http", "VellumarkHttpExchange");
  cloud::Response response;
  exchange(address, request, stop, response);
  return response;
}

}  // namespace

CloudTransport HttpTransport(const std::string& url) { return std::bind_front(Exchange, ParseAddress(url)); }

CloudTransport LocalTransport(const std::filesystem::path& folder) {
  struct Shared {
    std::mutex mutex;
    std::optional<cloud::BackupService> service;
  };
  // Copies of this function share one mutex and one service through the pointer, which also keeps
  // them alive for a thread that outlasts the client. The lock makes requests from different
  // threads take turns.
  return [folder, shared = std::make_shared<Shared>()](const cloud::Request& request, std::stop_token) {
    const std::lock_guard lock(shared->mutex);
    if (!shared->service) shared->service.emplace(folder);
    return shared->service->Handle(request);
  };
}

}  // namespace vm
