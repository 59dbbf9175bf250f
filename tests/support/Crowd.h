#pragma once

#include <sys/resource.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/LoopbackSocket.h"

namespace vm {

/// The port of a server's address.
inline uint16_t PortOf(const std::string& url) {
  return static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
}

/// A whole request for that path, with a JSON body.
inline std::string JsonRequest(const std::string& method, const std::string& path,
                               const nlohmann::json& body) {
  const std::string text = body.dump();
  return method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
         "Content-Length: " + std::to_string(text.size()) + "\r\n\r\n" + text;
}

/// The status of an answer that starts with its status line, or 0.
inline int StatusOf(const std::string& answer) {
  return answer.starts_with("HTTP/1.1 ") && answer.size() >= 12 ? std::stoi(answer.substr(9, 3)) : 0;
}

/// Lets the test hold as many connections as its hard limit allows.
inline void RaiseOwnFileLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

/// Callers that each sent one request over a connection of their own, from a loopback address of their own
/// (the first from 127.0.0.1 plus firstSource), so that no limit of one address meets them.
struct Crowd {
  Crowd(uint16_t port, int size, const std::string& request, uint32_t firstSource = 1) {
    RaiseOwnFileLimit();
    for (int i = 0; i < size; ++i) {
      callers.push_back(std::make_unique<LoopbackSocket>(port, firstSource + i));
      sent += callers.back()->connected && callers.back()->Send(request) ? 1 : 0;
    }
  }

  /// How many have an answer waiting, or have been hung up on.
  int Answered() const {
    return static_cast<int>(
        std::ranges::count_if(callers, [](const auto& caller) { return !caller->IsOpen(); }));
  }

  std::vector<std::unique_ptr<LoopbackSocket>> callers;
  int sent = 0;
};

}  // namespace vm
