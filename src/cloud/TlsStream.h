#pragma once

#include <openssl/ssl.h>

#include <boost/asio/async_result.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream_base.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/error.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vm::cloud {

/// The server's end of a TLS connection, read and written without a thread waiting on it. OpenSSL reads and
/// writes the socket itself, and gives its record buffers back between records, so that a connection that
/// waits holds no more than its session: no copy of the bytes stands between it and the socket. As with a
/// beast::tcp_stream, an operation still waiting at the expiry ends with beast::error::timeout. One operation
/// at a time.
class TlsStream {
 public:
  using executor_type = boost::asio::ip::tcp::socket::executor_type;
  using Clock = std::chrono::steady_clock;

  /// What one read of the socket took, and when the system received the last of it, in microseconds since
  /// 1970 (0 when the reader can't tell).
  struct Taken {
    size_t count = 0;
    int64_t receivedAt = 0;
  };
  /// Takes what the socket holds now into the room, without waiting: would_block when it holds nothing yet,
  /// eof once the other end has finished. Every byte that OpenSSL reads comes through it.
  using Reader = std::function<Taken(boost::asio::ip::tcp::socket& socket, boost::asio::mutable_buffer room,
                                     boost::system::error_code& error)>;
  /// The server's reader: one read of the socket, with the time that the system received its last byte.
  static Taken Receive(boost::asio::ip::tcp::socket& socket, boost::asio::mutable_buffer room,
                       boost::system::error_code& error);

  TlsStream(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& context, Reader reader = Receive);
  TlsStream(const TlsStream&) = delete;
  TlsStream& operator=(const TlsStream&) = delete;

  executor_type get_executor() { return line.get_executor(); }
  boost::asio::ip::tcp::socket& socket() { return line; }
  /// What the reader told of the latest read of the socket that took any bytes: the read that ended the
  /// record which the latest step took its bytes from.
  int64_t ReceivedAt() const { return receivedAt; }

  void expires_after(Clock::duration time) { expires_at(Clock::now() + time); }
  void expires_at(Clock::time_point end) { deadline = end; }
  void expires_never() { deadline.reset(); }
  void close();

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
    Time();
    ++waiting;
    line.async_wait(outcome.wait,
                    [this, step, handler = std::move(handler)](boost::beast::error_code error) mutable {
                      --waiting;
                      if (error) return handler(timedOut ? boost::beast::error::timeout : error, 0);
                      Go(step, std::move(handler));
                    });
  }

  Outcome Attempt(const Step& step);
  boost::beast::error_code Failed(int result);
  /// Sees that a wait ends at the deadline.
  void Time();

  boost::asio::ip::tcp::socket line;
  Reader reader;
  std::unique_ptr<SSL, decltype(&SSL_free)> tls;
  boost::asio::steady_timer timer;
  std::optional<Clock::time_point> deadline;
  std::optional<Clock::time_point> timed;  // What the timer is set for, while it waits.
  int waiting = 0;
  bool timedOut = false;
  int64_t receivedAt = 0;
  std::vector<char> gathered;             // While a write of small pieces goes out.
  boost::system::error_code socketError;  // Of the latest read or write of the socket that failed.
  // Lets the timer's handler know that the stream has gone: a handler that was due may still run after it.
  std::shared_ptr<char> alive = std::make_shared<char>();
};

}  // namespace vm::cloud
