/*
 * Turns a parsed HTTP request into a call to the service, and the service's response back into
 * HTTP. Admission asks the service on the headers alone; Answer, for a request that is in whole,
 * unpacks the body and hands everything over. Both call the service inside Safely, so what it
 * throws becomes a 503 or 500. Nothing here keeps state between calls: downloads are held by the
 * answers that Served refers to.
 */
#include "cloud/Exchange.h"

#include <strings.h>

#include <variant>

#include "cloud/Addresses.h"
#include "cloud/Contained.h"
#include "cloud/Inflate.h"

namespace vm::cloud {
namespace {

namespace http = boost::beast::http;

constexpr int kRetrySeconds = 5;

// The scheme is matched in any case, so "bearer abc" gives "abc"; a missing header or another
// scheme gives an empty token.
std::string BearerToken(const HttpRequest& in) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string header(in[http::field::authorization]);
  return strncasecmp(header.c_str(), kScheme.data(), kScheme.size()) == 0 ? header.substr(kScheme.size())
                                                                          : "";
}

// The header may come several times: the values "a" and "b" become "a,b", in the order they came.
std::string ForwardedFor(const HttpRequest& in) {
  std::string hops;
  for (auto [hop, end] = in.equal_range("X-Forwarded-For"); hop != end; ++hop) {
    hops += (hops.empty() ? "" : ",") + std::string(hop->value());
  }
  return hops;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// The target without its query, and with its %-escapes undone.
std::string Path(std::string_view target) {
  // The query is cut off before the unescaping, so an escaped %3F stays part of the path.
  target = target.substr(0, target.find('?'));
  std::string path;
  for (size_t i = 0; i < target.size(); ++i) {
    // For %2F, high is 2 and low is 15, so the byte is 2 * 16 + 15 = 47, a slash. An escape cut
    // short or with other digits leaves low at -1, and its % is copied as it stands.
    const int high = i + 2 < target.size() ? HexDigit(target[i + 1]) : -1;
    const int low = high >= 0 ? HexDigit(target[i + 2]) : -1;
    if (target[i] == '%' && low >= 0) {
      path += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      path += target[i];
    }
  }
  return path;
}

/// The body as the client meant it, or the refusal of it.
std::variant<std::string, Response> Body(const HttpRequest& in) {
  const std::string_view type = in[http::field::content_type];
  // Only the first 19 characters are compared, since a boundary parameter follows the type.
  if (type.substr(0, 19) == "multipart/form-data") return ErrorResponse(415, "Send JSON.");
  const std::string_view encoding = in[http::field::content_encoding];
  if (encoding.empty() || encoding == "identity") return in.body();
  if (encoding != "gzip" && encoding != "deflate") return ErrorResponse(415, "Send JSON.");
  std::string body;
  // The unpacked body goes to the service one byte past the limit, so that it refuses it as too large.
  switch (Inflate(in.body(), kMaxBodyBytes, body)) {
    case Inflated::kWhole:
      return body;
    case Inflated::kTooLarge:
      return std::string(kMaxBodyBytes + 1, ' ');
    default:
      return ErrorResponse(400, "The request could not be read.");
  }
}

/// What a service's fault makes of the answer: it is logged, once, and the request alone ends, with 503 while
/// the database is away and 500 for any other fault.
template <class Call>
auto Safely(Call&& call) -> decltype(call()) {
  const auto busyWhileAway = [&]() -> decltype(call()) {
    try {
      return call();
    } catch (const Unavailable& error) {
      // Caught here, before Contained would make a 500 of it like any other exception.
      LogFault(error.what());
      return Busy();
    }
  };
  return Contained(busyWhileAway, [] { return Failure(); });
}

// Leaves the body, peer and arrival unset; Ask fills them in.
Request Headers(const HttpRequest& in) {
  return {std::string(in.method_string()), Path(in.target()), BearerToken(in)};
}

Response Ask(const Served& served, const HttpRequest& in, const std::string& peer, int64_t arrived) {
  const bool withBody = in.method() == http::verb::post || in.method() == http::verb::put;
  return Safely([&]() -> Response {
    auto body = withBody ? Body(in) : std::string();
    if (Response* refusal = std::get_if<Response>(&body)) return std::move(*refusal);
    Request request = Headers(in);
    request.body = std::move(std::get<std::string>(body));
    request.peer = ClientAddress(peer, ForwardedFor(in), served.trustedProxies);
    request.arrived = arrived;
    return served.service.Handle(request);
  });
}

}  // namespace

// Compares the unescaped path, so "/sign%69n" counts as a sign-in too.
bool WaitsForHash(const HttpRequest& in) {
  const std::string path = Path(in.target());
  return path == "/signup" || path == "/signin";
}

HttpResponse Answer(const Served& served, const HttpRequest& in, const std::string& peer, int64_t arrived) {
  Response response = Ask(served, in, peer, arrived);
  if (in.method() != http::verb::get || response.status != 200) return ToHttp(std::move(response));
  // Only a GET answered with 200 gets here. Its body moves out, while the response still supplies
  // the status and headers.
  auto held = served.answers.Hold(Path(in.target()), std::move(response.body));
  return held ? ToHttp(std::move(response), std::move(held)) : ToHttp(Busy());
}

// A fault while asking refuses the request, rather than letting its body in.
std::optional<Response> Admission(const Served& served, const HttpRequest& in) {
  return Safely([&] { return served.service.Admit(Headers(in)); });
}

size_t BodyLimit(const HttpRequest& in) { return BackupService::BodyLimit(Path(in.target())); }

Response Busy() {
  Response busy = ErrorResponse(503, "The server is busy. Try again in a moment.");
  busy.retryAfter = kRetrySeconds;
  return busy;
}

Response Failure() { return ErrorResponse(500, "The server could not do that."); }

HttpResponse ToHttp(Response&& response) {
  auto body = std::make_shared<const HeldText>(HeldText{std::move(response.body), std::nullopt});
  return ToHttp(std::move(response), std::move(body));
}

HttpResponse ToHttp(Response&& response, std::shared_ptr<const HeldText> body) {
  HttpResponse out(static_cast<http::status>(response.status), 11, std::move(body));
  out.set(http::field::cache_control, "no-store");
  out.set(http::field::content_type, "application/json");
  if (response.retryAfter > 0) out.set(http::field::retry_after, std::to_string(response.retryAfter));
  out.keep_alive(false);
  // Comes once the body is in place, as the length header is taken from it.
  out.prepare_payload();
  return out;
}

}  // namespace vm::cloud
