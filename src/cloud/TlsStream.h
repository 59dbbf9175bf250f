#pragma once

#include <openssl/ssl.h>

#include <boost/asio/async_result.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream_base.hpp>
#include <boost/beast/core/error.hpp>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "cloud/StampedStream.h"

namespace vm::cloud {

/// The server's end of a TLS connection, read and written without a thread waiting on it. OpenSSL reads and
/// writes the socket itself, and gives its record buffers back between records, so that a connection that
/// waits holds no more than its session: no copy of the bytes stands between it and the socket. Below it is
/// the plain connection's stream, whose deadline closes the socket, and whose reads tell when the bytes came.
/// One operation at a time.
class TlsStream {
 public:
  using executor_type = boost::asio::ip::tcp::socket::executor_type;
  using Clock = std::chrono::steady_clock;

  TlsStream(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& context);
  TlsStream(const TlsStream&) = delete;
  TlsStream& operator=(const TlsStream&) = delete;

  executor_type get_executor() { return line.get_executor(); }
  boost::asio::ip::tcp::socket& socket() { return line.socket(); }
  /// When the system received the last bytes that OpenSSL has read of the socket: the end of the record
  /// which the latest step took its bytes from.
  int64_t ReceivedAt() const { return line.ReceivedAt(); }

  void expires_after(Clock::duration time) { line.expires_after(time); }
  void expires_at(Clock::time_point end) { line.expires_at(end); }
  void expires_never() { line.expires_never(); }
  void close() { line.close(); }

  template <class Handler>
  void async_handshake(boost::asio::ssl::stream_base::handshake_type, Handler handler) {
    Initiate(Step{Step::kHandshake}, WithoutCount(std::move(handler)));
  }
  template <class Buffers, class Token>
  auto async_read_some(const Buffers& buffers, Token&& token) {
    const auto first = First<boost::asio::mutable_buffer>(buffers);
    return Initiate(Step{Step::kRead, first.data(), first.size()}, std::forward<Token>(token));
  }
  /// Small pieces, such as the lines of a head, go out together in one record: each in a record of its own
  /// would cost a record, a packet and a system call.
  template <class Buffers, class Token>
  auto async_write_some(const Buffers& buffers, Token&& token) {
    auto first = First<boost::asio::const_buffer>(buffers);
    const size_t all = boost::asio::buffer_size(buffers);
    if (first.size() < kGathered && all > first.size()) {
      gathered.resize(std::min(all, kGathered));
      boost::asio::buffer_copy(boost::asio::buffer(gathered), buffers);
      first = boost::asio::buffer(gathered);
    }
    return Initiate(Step{Step::kWrite, const_cast<void*>(first.data()), first.size()},
                    std::forward<Token>(token));
  }
  /// Says that it is done, and waits for the other end to say so too, or to hang up.
  template <class Handler>
  void async_shutdown(Handler handler) {
    Initiate(Step{Step::kShutdown}, WithoutCount(std::move(handler)));
  }

 private:
  friend struct SocketBio;

  static constexpr size_t kGathered = 16 * 1024;  // The most that a record holds.

  struct Step {
    enum Kind { kHandshake, kRead, kWrite, kShutdown } kind;
    void* data = nullptr;
    size_t size = 0;
  };
  /// What became of a step: done, or waiting for the socket to be readable or writable.
  struct Outcome {
    boost::asio::socket_base::wait_type wait;
    bool done = false;
    boost::beast::error_code error;
    size_t count = 0;
  };

  template <class Handler>
  static auto WithoutCount(Handler handler) {
    return [handler = std::move(handler)](boost::beast::error_code error, size_t) mutable { handler(error); };
  }

  /// The first buffer that holds any bytes: a read or a write of some bytes needs no more.
  template <class Buffer, class Buffers>
  static Buffer First(const Buffers& buffers) {
    const auto end = boost::asio::buffer_sequence_end(buffers);
    for (auto part = boost::asio::buffer_sequence_begin(buffers); part != end; ++part) {
      if (const Buffer one(*part); one.size() > 0) return one;
    }
    return Buffer();
  }

  /// Every step runs on the socket's own thread, which alone waits on it, also when it is started from
  /// another (the acceptor's, say, which then does no handshake's work); and so a handler is never called
  /// from the function that starts its operation.
  template <class Token>
  auto Initiate(Step step, Token&& token) {
    return boost::asio::async_initiate<Token, void(boost::beast::error_code, size_t)>(
        [this, step](auto handler) {
          boost::asio::post(line.get_executor(), [this, step, handler = std::move(handler)]() mutable {
            Go(step, std::move(handler));
          });
        },
        token);
  }

  /// Takes the step as far as it goes now, then waits for the socket and goes on.
  template <class Handler>
  void Go(Step step, Handler handler) {
    const Outcome outcome = Attempt(step);
    if (outcome.done) {
      if (step.kind == Step::kWrite) gathered = std::vector<char>();
      return handler(outcome.error, outcome.count);
    }
    socket().async_wait(outcome.wait,
                        [this, step, handler = std::move(handler)](boost::beast::error_code error) mutable {
                          if (error) return handler(error, 0);
                          Go(step, std::move(handler));
                        });
  }

  Outcome Attempt(const Step& step);
  boost::beast::error_code Failed(int result);

  StampedStream line;  // Keeps the deadline, and reads with the time that the bytes came.
  std::unique_ptr<SSL, decltype(&SSL_free)> tls;
  std::vector<char> gathered;             // While a write of small pieces goes out.
  boost::system::error_code socketError;  // Of the latest read or write of the socket that failed.
};

}  // namespace vm::cloud
