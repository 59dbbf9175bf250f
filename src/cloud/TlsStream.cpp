/*
 * Runs TLS over a socket without blocking. Attempt tries one step, during which OpenSSL fetches
 * and sends its encrypted bytes through SocketBio. When the socket isn't ready, SocketBio marks a
 * retry and Attempt returns the direction to wait in, after which the step has to be tried again.
 * Other socket errors are kept in socketError, past OpenSSL, for Failed to report. Reads go
 * through the line, which notes when the bytes came.
 */
#include "cloud/TlsStream.h"

#include <openssl/err.h>
#include <sys/socket.h>

#include <boost/asio/ssl/error.hpp>
#include <cerrno>
#include <climits>

namespace vm::cloud {

namespace asio = boost::asio;
using Socket = asio::ip::tcp::socket;

/// The socket as OpenSSL reads and writes it, without waiting: each read with the time that its bytes came.
struct SocketBio {
  static TlsStream& Stream(BIO* bio) { return *static_cast<TlsStream*>(BIO_get_data(bio)); }

  static int Read(BIO* bio, char* out, int size) {
    // A retry flag left from an earlier call would make a real failure look like a wait.
    BIO_clear_retry_flags(bio);
    TlsStream& stream = Stream(bio);
    boost::system::error_code error;
    iovec room{out, static_cast<size_t>(size)};
    const size_t count = stream.line.TakeNow(std::span(&room, 1), error);
    if (error == asio::error::would_block) {
      BIO_set_retry_read(bio);
      return -1;
    }
    // With no retry flag set, 0 tells OpenSSL that no more bytes will come.
    if (error == asio::error::eof) return 0;
    if (error) {
      stream.socketError = error;
      return -1;
    }
    return static_cast<int>(count);
  }

  /// Without SIGPIPE: a client that has gone is an error of that connection alone.
  static int Write(BIO* bio, const char* bytes, int size) {
    BIO_clear_retry_flags(bio);
    TlsStream& stream = Stream(bio);
    const ssize_t count = send(stream.socket().native_handle(), bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (count >= 0) return static_cast<int>(count);
    // An interrupted send counts as not ready too: the step waits until the socket is writable and
    // is tried again.
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
      BIO_set_retry_write(bio);
    } else {
      stream.socketError = {errno, boost::system::system_category()};
    }
    return -1;
  }

  // OpenSSL flushes after its handshake messages and takes 0 for a failure. Nothing is buffered
  // here, so a flush has always succeeded.
  static long Control(BIO*, int command, long, void*) { return command == BIO_CTRL_FLUSH ? 1 : 0; }

  static int Create(BIO* bio) {
    // OpenSSL refuses to read or write through a BIO that isn't marked as initialised.
    BIO_set_init(bio, 1);
    return 1;
  }

  static const BIO_METHOD* Method() {
    // Made on first use and shared by all streams; the language lets only one thread build it.
    static const std::unique_ptr<BIO_METHOD, decltype(&BIO_meth_free)> method = [] {
      std::unique_ptr<BIO_METHOD, decltype(&BIO_meth_free)> made(
          BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "vellumark socket"), BIO_meth_free);
      BIO_meth_set_read(made.get(), Read);
      BIO_meth_set_write(made.get(), Write);
      BIO_meth_set_ctrl(made.get(), Control);
      BIO_meth_set_create(made.get(), Create);
      return made;
    }();
    return method.get();
  }
};

TlsStream::TlsStream(Socket socket, asio::ssl::context& context)
    : line(std::move(socket)), tls(SSL_new(context.native_handle()), SSL_free) {
  if (!tls) throw std::runtime_error("OpenSSL made no connection");
  BIO* bio = BIO_new(SocketBio::Method());
  if (!bio) throw std::runtime_error("OpenSSL made no connection");
  // The BIO keeps this object's address, so the stream must not move while OpenSSL may use it.
  BIO_set_data(bio, this);
  // Hands the BIO over for both directions: SSL_free frees it as well.
  SSL_set_bio(tls.get(), bio, bio);
  // A write may end after part of its bytes, and a retry may pass the same bytes at another
  // address. Idle connections give their buffers back.
  SSL_set_mode(tls.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER |
                              SSL_MODE_RELEASE_BUFFERS);
  SSL_set_accept_state(tls.get());
}

TlsStream::Outcome TlsStream::Attempt(const Step& step) {
  // SSL_get_error also looks at the thread's error queue, where an error left by another
  // connection would be blamed on this one.
  ERR_clear_error();
  socketError.clear();
  const int size = static_cast<int>(std::min<size_t>(step.size, INT_MAX));
  // Stays 1 for an empty read or write, which so is done with a count of 0 without calling
  // OpenSSL.
  int result = 1;
  switch (step.kind) {
    case Step::kHandshake:
      result = SSL_do_handshake(tls.get());
      break;
    case Step::kRead:
      if (size > 0) result = SSL_read(tls.get(), step.data, size);
      break;
    case Step::kWrite:
      if (size > 0) result = SSL_write(tls.get(), step.data, size);
      break;
    case Step::kShutdown:
      // Once it has said so, the second call waits for the other end's word.
      result = SSL_shutdown(tls.get());
      if (result == 0) result = SSL_shutdown(tls.get());
      break;
  }
  if (result > 0) {
    // A handshake or shutdown gives 1 for success, which must not be counted as a byte.
    const bool moved = (step.kind == Step::kRead || step.kind == Step::kWrite) && size > 0;
    return {.wait = Socket::wait_read, .done = true, .count = moved ? static_cast<size_t>(result) : 0};
  }
  const int error = SSL_get_error(tls.get(), result);
  if (error == SSL_ERROR_WANT_READ) return {.wait = Socket::wait_read};
  if (error == SSL_ERROR_WANT_WRITE) return {.wait = Socket::wait_write};
  return {.wait = Socket::wait_read, .done = true, .error = Failed(error)};
}

boost::beast::error_code TlsStream::Failed(int result) {
  // Taken from the queue first, but used only when neither an orderly close nor a socket error
  // explains the failure.
  const unsigned long reason = ERR_get_error();
  if (result == SSL_ERROR_ZERO_RETURN) return asio::error::eof;
  if (result == SSL_ERROR_SYSCALL && socketError) return socketError;
  if (reason != 0) return {static_cast<int>(reason), asio::error::get_ssl_category()};
  return asio::ssl::error::stream_truncated;  // Gone without saying so.
}

}  // namespace vm::cloud
