#include "cloud/Protocol.h"

#include <nlohmann/json.hpp>

namespace vm::cloud {

Response ErrorResponse(int status, const std::string& text) {
  const nlohmann::json body = {{"error", text}};
  return {status, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

std::string RecordPath(const std::string& uid) { return "/users/" + uid + "/playerPrefs"; }

}  // namespace vm::cloud
