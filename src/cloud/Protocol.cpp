/*
 * Words the service's errors as JSON answers and gives the path of a user's record.
 */
#include "cloud/Protocol.h"

#include <nlohmann/json.hpp>

namespace vm::cloud {

Response ErrorResponse(int status, const std::string& text) {
  const nlohmann::json body = {{"error", text}};
  // Invalid UTF-8 in the text is replaced, where dump would throw by default.
  return {status, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

Response TooLarge(size_t limit) {
  // 4194304 reads "4 MB", while 1572864 isn't a whole number of megabytes and reads "1536 KB".
  const bool megabytes = limit % (1024 * 1024) == 0;
  const std::string size =
      megabytes ? std::to_string(limit >> 20) + " MB" : std::to_string(limit >> 10) + " KB";
  return ErrorResponse(413, "The request is larger than " + size + ".");
}

std::string RecordPath(const std::string& uid) { return "/users/" + uid + "/playerPrefs"; }

}  // namespace vm::cloud
