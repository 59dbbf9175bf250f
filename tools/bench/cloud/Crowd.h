#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/LoopbackSocket.h"

namespace vm::bench {

/// Many connections to one loopback port, each from an address of its own, driven side by side from one
/// thread: each sends its request as fast as the server takes it, and none waits for another.
class Crowd {
 public:
  using Clock = std::chrono::steady_clock;

  /// What one connection sends: its head, then the first `bodyBytes` of the crowd's body.
  struct Request {
    std::string head;
    size_t bodyBytes = 0;
  };

  /// When `Run` stops, if its deadline doesn't come first.
  enum class Until {
    kSent,      // Every connection has sent all it has, or been closed.
    kClosed,    // The server has closed every connection.
    kDeadline,  // Only the deadline: the crowd listens for what the server still does.
  };

  /// The body is the crowd's to read for as long as it lives. The addresses are 127.0.0.1 plus `firstSource`,
  /// plus one for each connection after the first; with `sources`, the connections take that many in turns.
  Crowd(uint16_t port, std::vector<Request> requests, std::string_view body, uint32_t firstSource,
        uint32_t sources = 0);

  /// Sends what the server takes, and reads what it answers.
  void Run(Clock::duration longest, Until until);

  /// The bytes that the open connections have sent and the server's side hasn't yet taken.
  size_t Queued() const;

  /// The connections that the server has neither answered nor closed.
  int Held() const;

  /// The answers' statuses, and how many connections had each; 0 counts those closed without an answer.
  std::map<int, int> Statuses() const;

  /// The connections answered with this status in at least this many bytes, its head included.
  int Answered(int status, size_t leastBytes) const;

  /// When the last of the answers with this status began to come, or nothing when none has.
  std::optional<Clock::time_point> LastAnswer(int status) const;

 private:
  struct Caller {
    Caller(uint16_t port, uint32_t source, Request request)
        : socket(port, source), request(std::move(request)) {}

    LoopbackSocket socket;
    Request request;
    size_t sent = 0;
    std::string heard;  // The start of the answer.
    Clock::time_point heardAt;
    size_t received = 0;
    bool closed = false;
  };

  static int Status(const Caller& caller);
  static bool Settled(const Caller& caller, Until until);
  void Send(Caller& caller);
  void Receive(Caller& caller);

  std::vector<std::unique_ptr<Caller>> callers;
  std::string_view body;
};

}  // namespace vm::bench
