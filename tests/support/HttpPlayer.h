#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "cloud/Protocol.h"

namespace vm {

inline constexpr char kJson[] = "application/json";

/// Makes the client's connections come from another loopback address, as another player's would.
inline void ComeFrom(httplib::Client& http, const std::string& loopbackAddress) {
  http.set_socket_options([loopbackAddress](socket_t socket) {
    sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, loopbackAddress.c_str(), &from.sin_addr);
    EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from), 0) << loopbackAddress;
  });
}

/// A signed-in client, by default from 127.0.0.1.
struct HttpPlayer {
  /// From that loopback address, and over HTTPS trusting only the certificate in that file.
  HttpPlayer(const std::string& url, const std::string& door, const std::string& email,
             const std::string& from = "", const std::string& trusted = "")
      : http(url) {
    if (!from.empty()) ComeFrom(http, from);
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
