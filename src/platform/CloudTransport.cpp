#include "platform/CloudTransport.h"

#include <httplib.h>

#include "cloud/BackupService.h"

namespace vm {
namespace {

constexpr int kConnectSeconds = 8;
constexpr int kSilenceSeconds = 20;

struct Address {
  bool secure = false;
  std::string host;
  int port = 0;
  std::string basePath;
};

bool IsLoopback(const std::string& host) {
  in_addr v4{};
  in6_addr v6{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return ntohl(v4.s_addr) >> 24 == IN_LOOPBACKNET;
  if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return host == "localhost";
}

Address ParseAddress(const std::string& url) {
  const std::regex form(R"((https?)://(?:\[([0-9A-Fa-f:]+)\]|([\w.-]+))(?::(\d{1,5}))?((?:/[\w.~-]+)*)/?)");
  std::smatch parts;
  if (!std::regex_match(url, parts, form) || (parts[4].matched && std::stoi(parts[4]) > UINT16_MAX)) {
    throw std::runtime_error("The backup server's address is not valid.");
  }
  Address address{
      .secure = parts[1] == "https", .host = parts[2].str() + parts[3].str(), .basePath = parts[5]};
  const int usualPort = address.secure ? 443 : 80;
  address.port = parts[4].matched ? std::stoi(parts[4]) : usualPort;
  if (!address.secure && !IsLoopback(address.host)) {
    throw std::runtime_error("A backup server on another machine needs an https:// address.");
  }
  return address;
}

/// A second handle on a connection, through which another thread can break it off without blocking.
class Breaker {
 public:
  ~Breaker() { Watch(-1); }

  void Watch(int socket) {
    const std::lock_guard lock(mutex);
    if (handle >= 0) close(handle);
    handle = socket < 0 ? -1 : fcntl(socket, F_DUPFD_CLOEXEC, 0);
  }

  void Break() {
    const std::lock_guard lock(mutex);
    if (handle >= 0) shutdown(handle, SHUT_RDWR);
  }

 private:
  std::mutex mutex;
  int handle = -1;
};

std::unique_ptr<httplib::ClientImpl> MakeClient(const Address& address) {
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

/// A server that hangs up in the middle of a write must fail the request, not end the game.
void BlockBrokenPipeSignal() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

cloud::Response Exchange(const Address& address, const cloud::Request& request, std::stop_token stop) {
  BlockBrokenPipeSignal();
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
    return body.size() <= cloud::kMaxBodyBytes && !stop.stop_requested();
  };
  const httplib::Result result = client->send(out);
  if (!result) throw std::runtime_error(Explain(result.error()));
  return {result->status, std::move(body)};
}

}  // namespace

CloudTransport HttpTransport(const std::string& url) { return std::bind_front(Exchange, ParseAddress(url)); }

CloudTransport LocalTransport(const std::filesystem::path& folder) {
  struct Shared {
    std::mutex mutex;
    std::optional<cloud::BackupService> service;
  };
  return [folder, shared = std::make_shared<Shared>()](const cloud::Request& request, std::stop_token) {
    const std::lock_guard lock(shared->mutex);
    if (!shared->service) shared->service.emplace(folder);
    return shared->service->Handle(request);
  };
}

}  // namespace vm
