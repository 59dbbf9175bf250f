#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <string>
#include <vector>

#include "cloud/BackupService.h"

namespace vm::cloud {

using HttpRequest = boost::beast::http::request<boost::beast::http::string_body>;
using HttpResponse = boost::beast::http::response<boost::beast::http::string_body>;

/// Whom the requests go to.
struct Served {
  BackupService& service;
  std::vector<std::string> trustedProxies;
};

/// The service's answer to a request that came in whole from the peer address at that moment (microseconds
/// since 1970). Blocks for as long as the service takes: it runs on a worker.
HttpResponse Answer(const Served& served, const HttpRequest& in, const std::string& peer, int64_t arrived);

/// Whether answering the request may wait for a password to be hashed.
bool WaitsForHash(const HttpRequest& in);

/// 503, with a time to try again after.
Response Busy();

/// The response as it goes on the wire. Each connection serves one request, so each answer closes it.
HttpResponse ToHttp(const Response& response);

}  // namespace vm::cloud
