#pragma once

#include <sys/uio.h>

#include <array>
#include <boost/asio/append.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/compose.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>

#include "cloud/ReceiveTime.h"

namespace vm::cloud {

/// A TCP connection whose reads tell when the system received what they took (on a socket whose listener
/// StampArrivals set), with a deadline that cuts off
/// its steps as beast::tcp_stream's does: at the deadline, the socket closes.
class StampedStream {
 public:
  using executor_type = boost::asio::ip::tcp::socket::executor_type;

  explicit StampedStream(boost::asio::ip::tcp::socket socket);
  StampedStream(StampedStream&&) noexcept = default;
  StampedStream& operator=(StampedStream&&) noexcept = default;
  ~StampedStream();

  executor_type get_executor() noexcept { return state->socket.get_executor(); }
  boost::asio::ip::tcp::socket& socket() { return state->socket; }

  void expires_after(std::chrono::steady_clock::duration wait) {
    expires_at(std::chrono::steady_clock::now() + wait);
  }
  void expires_at(std::chrono::steady_clock::time_point deadline);
  void expires_never();
  void close();

  /// When the system received the last of the bytes that the latest read took, in microseconds since 1970 by
  /// the system's clock; 0 before any read.
  int64_t ReceivedAt() const { return state->received; }

  /// Reads what the socket holds now, without waiting, as ReceiveStamped does, and keeps when it came.
  size_t TakeNow(std::span<iovec> pieces, boost::system::error_code& error) {
    return state->Take(pieces, error);
  }

  template <class Buffers, class Token>
  auto async_read_some(const Buffers& buffers, Token&& token) {
    return boost::asio::async_compose<Token, void(boost::system::error_code, size_t)>(
        Read<Buffers>{*state, buffers}, token, state->socket);
  }

  template <class Buffers, class Token>
  auto async_write_some(const Buffers& buffers, Token&& token) {
    return state->socket.async_write_some(buffers, std::forward<Token>(token));
  }

 private:
  struct State {
    explicit State(boost::asio::ip::tcp::socket socket);
    size_t Take(std::span<iovec> pieces, boost::system::error_code& error) {
      return ReceiveStamped(socket.native_handle(), pieces, received, error);
    }

    boost::asio::ip::tcp::socket socket;
    boost::asio::steady_timer timer;
    unsigned deadline = 0;  // Counts the deadlines set, so that one that has passed meanwhile is ignored.
    int64_t received = 0;
  };

  /// Reads what has come, or waits for the socket to be readable and reads then.
  template <class Buffers>
  struct Read {
    static constexpr size_t kMostPieces = 16;

    /// The first step, on any thread. The others run on the socket's own thread, which alone waits on it: so
    /// bytes that come after a read has found none and before its wait begins still wake the wait.
    template <class Self>
    void operator()(Self& self) {
      boost::asio::post(state.socket.get_executor(),
                        boost::asio::append(std::move(self), boost::system::error_code()));
    }

    /// At first, and once the socket is readable.
    template <class Self>
    void operator()(Self& self, boost::system::error_code error) {
      const size_t count = error ? 0 : Take(error);
      if (error == boost::asio::error::would_block) {
        return state.socket.async_wait(boost::asio::socket_base::wait_read, std::move(self));
      }
      self.complete(error, count);
    }

    size_t Take(boost::system::error_code& error) {
      std::array<iovec, kMostPieces> pieces;
      size_t used = 0;
      for (auto piece = boost::asio::buffer_sequence_begin(buffers);
           piece != boost::asio::buffer_sequence_end(buffers) && used < kMostPieces; ++piece) {
        const boost::asio::mutable_buffer room(*piece);
        if (room.size() > 0) pieces[used++] = {room.data(), room.size()};
      }
      return used == 0 ? 0 : state.Take(std::span(pieces.data(), used), error);
    }

    State& state;
    Buffers buffers;
  };

  std::shared_ptr<State> state;
};

}  // namespace vm::cloud
