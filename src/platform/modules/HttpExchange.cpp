/*
 * Carries one HTTP request to a server through a fresh httplib client and fills in the response,
 * or throws std::runtime_error with a readable sentence. The exchange blocks the calling thread,
 * while a stop request cuts the connection from whichever thread makes it, through a duplicate of
 * the socket guarded by a mutex. The body is gathered by a receiver that also watches the size
 * limit and the stop token; the status and the retry delay are filled in once sending has
 * succeeded.
 */
#include "platform/modules/HttpExchange.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <mutex>

namespace vm {
namespace {

constexpr int kConnectSeconds = 8;
constexpr int kSilenceSeconds = 20;
constexpr int kMostRetrySeconds = 24 * 60 * 60;

/// A second handle on a connection, through which another thread can break it off without blocking.
class Breaker {
 public:
  ~Breaker() { Watch(-1); }

  // Duplicates the socket, so the handle still names this connection after httplib closes its own
  // descriptor and the system reuses the number. A new socket replaces the former one; a negative
  // number only lets go.
  void Watch(int socket) {
    const std::lock_guard lock(mutex);
    if (handle >= 0) close(handle);
    handle = socket < 0 ? -1 : fcntl(socket, F_DUPFD_CLOEXEC, 0);
  }

  void Break() {
    const std::lock_guard lock(mutex);
    // Shutdown acts on the connection that both descriptors share, so a blocked read or write in
    // httplib returns. Closing the duplicate alone would leave it waiting.
    if (handle >= 0) shutdown(handle, SHUT_RDWR);
  }

 private:
  std::mutex mutex;
  int handle = -1;
};

std::unique_ptr<httplib::ClientImpl> MakeClient(const HttpAddress& address) {
  std::unique_ptr<httplib::ClientImpl> client =
      address.secure ? std::make_unique<httplib::SSLClient>(address.host, address.port)
                     : std::make_unique<httplib::ClientImpl>(address.host, address.port);
  client->enable_server_certificate_verification(true);
  client->set_tcp_nodelay(true);
  client->set_connection_timeout(kConnectSeconds);
  client->set_read_timeout(kSilenceSeconds);
  client->set_write_timeout(kSilenceSeconds);
  return client;
}

const char* Explain(httplib::Error error) {
  switch (error) {
    case httplib::Error::Connection:
    case httplib::Error::ConnectionTimeout:
      return "The backup server can't be reached.";
    case httplib::Error::SSLConnection:
    case httplib::Error::SSLLoadingCerts:
    case httplib::Error::SSLServerVerification:
      return "The backup server's certificate can't be verified.";
    default:
      return "The backup server's answer can't be read.";
  }
}

/// The seconds that a Retry-After asks for; 0 when it names a date instead, or is missing or malformed.
int RetrySeconds(const std::string& header) {
  int seconds = 0;
  const char* const end = header.data() + header.size();
  const auto [stop, error] = std::from_chars(header.data(), end, seconds);
  // "120" gives 120 and "999999" gives 86400; "12 s" gives 0, because parsing stops before the
  // end, and so does a number too large for an int.
  return error == std::errc() && stop == end ? std::clamp(seconds, 0, kMostRetrySeconds) : 0;
}

/// A server that hangs up in the middle of a write must fail the request, not end the game.
void BlockBrokenPipeSignal() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

extern "C" void VellumarkHttpExchange(const HttpAddress& address, const cloud::Request& request,
                                      std::stop_token stop, cloud::Response& response) {
  BlockBrokenPipeSignal();
  // Declared before the callback and the client, so it outlives both of them, as each holds a
  // reference to it.
  Breaker breaker;
  const std::stop_callback onStop(stop, [&breaker] { breaker.Break(); });
  const auto client = MakeClient(address);
  client->set_socket_options([&breaker](int socket) { breaker.Watch(socket); });

  httplib::Request out;
  out.method = request.method;
  out.path = address.basePath + request.path;
  out.body = request.body;
  if (!request.body.empty()) out.set_header("Content-Type", "application/json");
  if (!request.token.empty()) out.set_header("Authorization", "Bearer " + request.token);
  std::string body;
  out.content_receiver = [&](const char* bytes, size_t count, uint64_t, uint64_t) {
    body.append(bytes, count);
    // Returning false makes httplib give up the transfer, which then shows below as a failed
    // result.
    return body.size() <= cloud::kMaxBodyBytes && !stop.stop_requested();
  };
  const httplib::Result result = client->send(out);
  if (!result) throw std::runtime_error(Explain(result.error()));
  response = {result->status, std::move(body), RetrySeconds(result->get_header_value("Retry-After"))};
}

}  // namespace vm
