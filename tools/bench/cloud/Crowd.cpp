/*
 * Drives many non-blocking sockets from one thread through a poll loop. The constructor opens the
 * connections, and Run then polls those still open, reading answers before sending more of each
 * request, until its goal or deadline is reached. Progress lives in each caller, so Run can be
 * called again to carry on, and the counting methods read that same state between runs.
 */
#include "Crowd.h"

#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

namespace vm::bench {
namespace {

constexpr int kRoundMs = 100;
constexpr size_t kHeardBytes = 64;  // Enough for the status line.
constexpr size_t kReadBytes = 256 * 1024;

size_t Total(const Crowd::Request& request) { return request.head.size() + request.bodyBytes; }

bool Failed(ssize_t count) { return count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR; }

}  // namespace

Crowd::Crowd(uint16_t port, std::vector<Request> requests, std::string_view body, uint32_t firstSource,
             uint32_t sources)
    : body(body) {
  for (Request& request : requests) {
    const auto index = static_cast<uint32_t>(callers.size());
    // With 4 sources from 4001, the sixth connection (index 5) gets 4002; with 0 sources it gets
    // 4006.
    const auto source = firstSource + (sources > 0 ? index % sources : index);
    callers.push_back(std::make_unique<Caller>(port, source, std::move(request)));
    callers.back()->closed = !callers.back()->socket.connected;
  }
}

void Crowd::Run(Clock::duration longest, Until until) {
  const auto end = Clock::now() + longest;
  std::vector<pollfd> waiting;
  std::vector<Caller*> whose;
  do {
    waiting.clear();
    whose.clear();
    for (const auto& caller : callers) {
      if (caller->closed) continue;
      // POLLOUT is asked for only while bytes remain: a socket with buffer room is writable at
      // once, so poll would otherwise return without waiting.
      const bool sending = caller->sent < Total(caller->request);
      waiting.push_back(
          {caller->socket.Descriptor(), static_cast<short>(POLLIN | (sending ? POLLOUT : 0)), 0});
      whose.push_back(caller.get());
    }
    // Past the deadline this is negative, which poll would take as no time limit, hence the clamp
    // to 0.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (poll(waiting.data(), waiting.size(), static_cast<int>(std::clamp<long>(left, 0, kRoundMs))) < 0)
      continue;
    for (size_t i = 0; i < waiting.size(); ++i) {
      // What came back first: a server that answers and hangs up may reset the connection as it goes.
      if (waiting[i].revents & (POLLIN | POLLHUP | POLLERR)) Receive(*whose[i]);
      // Send sets closed anew, so running it after Receive saw the end could mark the caller open
      // again.
      if ((waiting[i].revents & POLLOUT) && !whose[i]->closed) Send(*whose[i]);
    }
  } while (Clock::now() < end &&
           !std::ranges::all_of(callers, [&](const auto& caller) { return Settled(*caller, until); }));
}

bool Crowd::Settled(const Caller& caller, Until until) {
  switch (until) {
    case Until::kSent:
      return caller.closed || caller.sent == Total(caller.request);
    case Until::kClosed:
      return caller.closed;
    default:
      return false;
  }
}

void Crowd::Send(Caller& caller) {
  const std::string& head = caller.request.head;
  // With a head of 200 bytes and 1000 of body, 150 sent leaves the head's last 50; 500 sent leaves
  // 700 of body from offset 300.
  const std::string_view rest =
      caller.sent < head.size() ? std::string_view(head).substr(caller.sent)
                                : body.substr(caller.sent - head.size(), Total(caller.request) - caller.sent);
  const ssize_t count =
      send(caller.socket.Descriptor(), rest.data(), rest.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  if (count > 0) caller.sent += count;
  // A full socket buffer isn't a failure: sent stays as it was and the next round tries again.
  caller.closed = Failed(count);
}

void Crowd::Receive(Caller& caller) {
  static thread_local std::vector<char> part(kReadBytes);
  const ssize_t count = recv(caller.socket.Descriptor(), part.data(), part.size(), MSG_DONTWAIT);
  if (count > 0) {
    if (caller.heard.empty()) caller.heardAt = Clock::now();
    // With 50 bytes heard and 100 arriving, 14 are kept, yet received grows by 100. Once 64 are
    // kept, nothing more is appended.
    caller.heard.append(part.data(), std::min(static_cast<size_t>(count), kHeardBytes - caller.heard.size()));
    caller.received += count;
  }
  caller.closed = count == 0 || Failed(count);
}

size_t Crowd::Queued() const {
  size_t bytes = 0;
  for (const auto& caller : callers) {
    int queued = 0;
    if (!caller->closed && ioctl(caller->socket.Descriptor(), SIOCOUTQ, &queued) == 0) bytes += queued;
  }
  return bytes;
}

int Crowd::Held() const {
  return std::ranges::count_if(callers,
                               [](const auto& caller) { return !caller->closed && caller->heard.empty(); });
}

int Crowd::Status(const Caller& caller) {
  // "HTTP/1.1 200 OK": the status stands after the first space.
  const size_t space = caller.heard.find(' ');
  return space == std::string::npos ? 0 : std::atoi(caller.heard.c_str() + space + 1);
}

std::map<int, int> Crowd::Statuses() const {
  std::map<int, int> statuses;
  for (const auto& caller : callers) {
    // Exactly the callers that Held leaves out, so both counts add up to the whole crowd.
    if (caller->closed || !caller->heard.empty()) ++statuses[Status(*caller)];
  }
  return statuses;
}

int Crowd::Answered(int status, size_t leastBytes) const {
  return std::ranges::count_if(callers, [&](const auto& caller) {
    // Status 0 also matches callers still waiting for an answer, if leastBytes is 0.
    return Status(*caller) == status && caller->received >= leastBytes;
  });
}

std::optional<Crowd::Clock::time_point> Crowd::LastAnswer(int status) const {
  std::optional<Clock::time_point> last;
  for (const auto& caller : callers) {
    // heardAt is set only with the first bytes, so callers that heard nothing are passed over.
    if (!caller->heard.empty() && Status(*caller) == status && (!last || caller->heardAt > *last))
      last = caller->heardAt;
  }
  return last;
}

}  // namespace vm::bench
