#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cloud/BackupService.h"
#include "cloud/HeldAnswers.h"

namespace vm::cloud {

using HttpRequest = boost::beast::http::request<boost::beast::http::string_body>;
using HttpResponse = boost::beast::http::response<SharedBody>;

/// Whom the requests go to.
struct Served {
  BackupService& service;
  std::vector<std::string> trustedProxies;
  HeldAnswers& answers;
};

/// The service's answer to a request that came in whole from the peer address at that moment (microseconds
/// since 1970). A download's record is held among the answers, or it is 503 when they have no room. Blocks
/// for as long as the service takes: it runs on a worker.
HttpResponse Answer(const Served& served, const HttpRequest& in, const std::string& peer, int64_t arrived);

/// Whether answering the request may wait for a password to be hashed.
bool WaitsForHash(const HttpRequest& in);

/// Whether a request whose headers are in may send its body: nothing when it may, else the answer that
/// refuses it. Blocks on the database: it runs on a worker.
std::optional<Response> Admission(const Served& served, const HttpRequest& in);

/// The most that the body of a request to the target may hold.
size_t BodyLimit(const HttpRequest& in);

/// 503, with a time to try again after.
Response Busy();
/// 500, for a fault of the server's own.
Response Failure();

/// The response as it goes on the wire, taking its body along. Each connection serves one request, so each
/// answer closes it.
HttpResponse ToHttp(Response&& response);
/// With a body held elsewhere in place of the response's own.
HttpResponse ToHttp(Response&& response, std::shared_ptr<const HeldText> body);

}  // namespace vm::cloud
