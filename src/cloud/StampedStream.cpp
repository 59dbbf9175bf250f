/*
 * Closes a connection's socket when its deadline passes, using a timer and a counter kept in the
 * shared state.
 */
#include "cloud/StampedStream.h"

namespace vm::cloud {

namespace asio = boost::asio;

StampedStream::State::State(asio::ip::tcp::socket socket)
    : socket(std::move(socket)), timer(this->socket.get_executor()) {}

StampedStream::StampedStream(asio::ip::tcp::socket socket)
    : state(std::make_shared<State>(std::move(socket))) {}

StampedStream::~StampedStream() {
  if (state) state->timer.cancel();
}

void StampedStream::expires_at(std::chrono::steady_clock::time_point deadline) {
  state->timer.expires_at(deadline);
  // Cancelling can't recall a handler that is already queued: one set as 1 finds 2 here after the
  // next call, and leaves the socket open.
  const unsigned set = ++state->deadline;
  // Held weakly, so a pending wait doesn't keep a dropped connection open.
  state->timer.async_wait([kept = std::weak_ptr(state), set](const boost::system::error_code& error) {
    const auto state = kept.lock();
    if (error || !state || state->deadline != set) return;
    boost::system::error_code ignored;
    state->socket.close(ignored);
  });
}

void StampedStream::expires_never() {
  ++state->deadline;
  state->timer.cancel();
}

void StampedStream::close() {
  expires_never();
  boost::system::error_code ignored;
  state->socket.close(ignored);
}

}  // namespace vm::cloud
