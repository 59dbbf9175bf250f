#pragma once

#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>

namespace vm {

/// A raw TLS connection to a loopback port, for bytes that no HTTP client would send. It checks no
/// certificate: it only ever speaks to the test's own server. Closed when this goes.
class TlsSocket {
 public:
  explicit TlsSocket(uint16_t port)
      : context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free), line(socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in to{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    const timeval patience{60, 0};  // A server that never answers fails the test rather than hanging it.
    setsockopt(line, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (connect(line, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) return;
    tls.reset(SSL_new(context.get()));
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

  bool connected = false;

 private:
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context;
  std::unique_ptr<SSL, decltype(&SSL_free)> tls{nullptr, SSL_free};
  int line;
};

}  // namespace vm
