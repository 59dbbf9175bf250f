#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vm::cloud {

/// The largest body that either side accepts.
inline constexpr size_t kMaxBodyBytes = 4 * 1024 * 1024;

/// One call on the backup service, whether it came over HTTP or from inside the game.
struct Request {
  std::string method;
  std::string path;
  std::string token;
  std::string body;
  std::string peer;  // The caller's network address.
  // When it had all come in, in microseconds since 1970 by the machine's clock; 0 for when it is handled.
  int64_t arrived = 0;
};

/// An HTTP status and a JSON body.
struct Response {
  int status = 0;
  std::string body;
  int retryAfter = 0;  // Seconds: sent as Retry-After when above 0.
};

Response ErrorResponse(int status, const std::string& text);
/// 413, for a body over that many bytes.
Response TooLarge(size_t limit);
std::string RecordPath(const std::string& uid);

}  // namespace vm::cloud
