#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace vm {

/// The port that a connected socket was given at its own end.
inline uint16_t LocalPortOf(int descriptor) {
  sockaddr_in here{};
  socklen_t size = sizeof here;
  getsockname(descriptor, reinterpret_cast<sockaddr*>(&here), &size);
  return ntohs(here.sin_port);
}

/// A raw TCP connection to a loopback port, from an address of 127.0.0.0/8 of its own, so that many of them
/// look like many callers. Closed when this goes.
class LoopbackSocket {
 public:
  /// From 127.0.0.1 plus source, counted over the last two bytes (1 is 127.0.0.2, 300 is 127.0.1.45).
  LoopbackSocket(uint16_t port, uint32_t source = 0) : line(socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in from{AF_INET, 0, {htonl(INADDR_LOOPBACK + source)}};
    const sockaddr_in to{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    connected = bind(line, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 &&
                connect(line, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0;
  }
  ~LoopbackSocket() { close(line); }
  LoopbackSocket(const LoopbackSocket&) = delete;
  LoopbackSocket& operator=(const LoopbackSocket&) = delete;

  bool Send(const std::string& bytes) {
    return send(line, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }

  /// Whether the server still holds the connection: it sends nothing to a client that it waits for, so
  /// anything to read is its hanging up.
  bool IsOpen() const {
    pollfd waiting{line, POLLIN, 0};
    return connected && poll(&waiting, 1, 0) == 0;
  }

  /// What the server sent, up to the end of its headers, or all that came within the patience.
  std::string ReadHeaders(std::chrono::milliseconds patience = std::chrono::seconds(60)) {
    std::string answer;
    const auto end = std::chrono::steady_clock::now() + patience;
    while (answer.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < end) {
      pollfd waiting{line, POLLIN, 0};
      if (poll(&waiting, 1, 100) <= 0) continue;
      char part[4096];
      const ssize_t count = recv(line, part, sizeof part, 0);
      if (count <= 0) break;
      answer.append(part, count);
    }
    return answer;
  }

  int Descriptor() const { return line; }
  /// The port that it was given at this end.
  uint16_t LocalPort() const { return LocalPortOf(line); }

  bool connected = false;

 private:
  int line;
};

}  // namespace vm
