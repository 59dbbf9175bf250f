#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "cloud/Protocol.h"

namespace vm {

inline constexpr char kJson[] = "application/json";

/// A signed-in client that speaks plain HTTP.
struct HttpPlayer {
  /// Over HTTPS, trusting only the certificate in that file.
  HttpPlayer(const std::string& url, const std::string& door, const std::string& email,
             const std::string& trusted = "")
      : http(url) {
    if (!trusted.empty()) http.set_ca_cert_path(trusted.c_str());
    http.set_read_timeout(120);  // Sign-ups queue for hashing, and on a busy machine outlast the default.
    const auto answer =
        http.Post(door, nlohmann::json{{"email", email}, {"password", "secret"}}.dump(), kJson);
    EXPECT_TRUE(answer) << httplib::to_string(answer.error());
    const nlohmann::json user = nlohmann::json::parse(answer ? answer->body : "{}");
    path = cloud::RecordPath(user.value("uid", ""));
    token = user.value("token", "");
    http.set_bearer_token_auth(token);
  }

  int Upload(const std::string& data) {
    const auto answer = http.Put(path, nlohmann::json{{"data", data}}.dump(), kJson);
    return answer ? answer->status : 0;
  }

  std::string Download() {
    const auto answer = http.Get(path);
    return answer ? nlohmann::json::parse(answer->body).value("data", "") : "";
  }

  httplib::Client http;
  std::string path;
  std::string token;
};

}  // namespace vm
