#pragma once

#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace vm {

/// A raw TLS connection to a loopback port, for bytes that no HTTP client would send, from 127.0.0.1 plus
/// source as a LoopbackSocket is. It checks no certificate: it only ever speaks to the test's own server.
/// Closed when this goes.
class TlsSocket {
 public:
  explicit TlsSocket(uint16_t port, uint32_t source = 0) : line(socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in from{AF_INET, 0, {htonl(INADDR_LOOPBACK + source)}};
    const sockaddr_in to{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    const timeval patience{60, 0};  // A server that never answers fails the test rather than hanging it.
    setsockopt(line, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (bind(line, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
        connect(line, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
      return;
    }
    tls.reset(SSL_new(Context()));
    SSL_set_fd(tls.get(), line);
    connected = SSL_connect(tls.get()) == 1;
  }
  ~TlsSocket() {
    tls.reset();
    close(line);
  }
  TlsSocket(const TlsSocket&) = delete;
  TlsSocket& operator=(const TlsSocket&) = delete;

  bool Send(const std::string& bytes) {
    return connected && SSL_write(tls.get(), bytes.data(), static_cast<int>(bytes.size())) ==
                            static_cast<int>(bytes.size());
  }

  /// What the server sent, up to the end of its headers, or all that came before it closed.
  std::string ReadHeaders() {
    std::string answer;
    char part[4096];
    while (connected && answer.find("\r\n\r\n") == std::string::npos) {
      const int count = SSL_read(tls.get(), part, sizeof part);
      if (count <= 0) break;
      answer.append(part, count);
    }
    return answer;
  }

  int Descriptor() const { return line; }

  /// The bytes that have come and wait to be read.
  int Waiting() const {
    int count = 0;
    return ioctl(line, FIONREAD, &count) == 0 ? count : 0;
  }

  /// All that the server sends until it ends the connection, and whether it said first that it was done.
  std::pair<std::string, bool> ReadToEnd() {
    std::string all;
    char part[16384];
    int count = 0;
    while (connected && (count = SSL_read(tls.get(), part, sizeof part)) > 0) all.append(part, count);
    return {all, connected && SSL_get_error(tls.get(), count) == SSL_ERROR_ZERO_RETURN};
  }

  bool connected = false;

 private:
  /// One for all of them: making one takes longer than a handshake.
  static SSL_CTX* Context() {
    static const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()),
                                                                           SSL_CTX_free);
    return context.get();
  }

  std::unique_ptr<SSL, decltype(&SSL_free)> tls{nullptr, SSL_free};
  int line;
};

}  // namespace vm
