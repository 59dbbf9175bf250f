#include "cloud/HttpServer.h"

#include <openssl/ssl.h>
#include <sched.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <optional>
#include <thread>

#include "cloud/Connection.h"

namespace vm::cloud {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

constexpr size_t kWorkers = 64;
// Threads that wait on the sockets: they only parse and copy, so a few serve every connection.
constexpr int kMostNetworkThreads = 4;
// How long to wait before accepting again when the process is out of file descriptors.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);

std::optional<asio::ssl::context> MakeTls(const ServerOptions& options) {
  if (options.certificate.empty()) return std::nullopt;
  std::optional<asio::ssl::context> tls(std::in_place, asio::ssl::context::tls_server);
  boost::system::error_code error;
  tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_compression);
  SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_2_VERSION);
  tls->use_certificate_chain_file(options.certificate, error);
  if (!error) tls->use_private_key_file(options.key, asio::ssl::context::pem, error);
  if (error || SSL_CTX_check_private_key(tls->native_handle()) != 1) {
    throw std::runtime_error("can't use the certificate " + options.certificate + " with the key " +
                             options.key);
  }
  return tls;
}

tcp::endpoint Endpoint(asio::io_context& io, const ServerOptions& options) {
  boost::system::error_code error;
  const auto found =
      tcp::resolver(io).resolve(options.host, std::to_string(options.port),
                                tcp::resolver::passive | tcp::resolver::numeric_service, error);
  if (error || found.empty()) throw std::runtime_error("can't find the address " + options.host);
  return *found.begin();
}

/// One for each core that the process may run on, up to the most.
int NetworkThreads() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  const int usable = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
  return std::clamp(usable, 1, kMostNetworkThreads);
}

}  // namespace

struct HttpServer::Transport {
  Transport(BackupService& service, const ServerOptions& options)
      : served{service, options.trustedProxies},
        tls(MakeTls(options)),
        fault(options.fault),
        budget(options.bodyBudget),
        line{served, workers, tls ? &*tls : nullptr, options.headerTime, options.silence, options.bodyGrace,
             budget, fault} {
    boost::system::error_code error;
    const tcp::endpoint endpoint = Endpoint(io, options);
    acceptor.open(endpoint.protocol(), error);
    // Without SO_REUSEPORT, so that a second server can't share the port and take half of the players.
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
      throw std::runtime_error("can't listen on " + options.host + " port " + std::to_string(options.port));
    }
    Accept();
    for (int i = 0; i < NetworkThreads(); ++i) network.emplace_back([this] { io.run(); });
  }

  ~Transport() {
    io.stop();
    for (std::thread& thread : network) thread.join();
    // What workers are answering is finished; what waits for one is dropped with its connection.
    workers.stop();
    workers.join();
  }

  void Accept() {
    acceptor.async_accept(asio::make_strand(io), [this](boost::system::error_code error, tcp::socket socket) {
      if (error == asio::error::operation_aborted) return;
      if (!error) {
        Serve(std::move(socket), line);
        return Accept();
      }
      pause.expires_after(kAcceptPause);
      pause.async_wait([this](boost::system::error_code) { Accept(); });
    });
  }

  const Served served;
  std::optional<asio::ssl::context> tls;
  asio::io_context io;
  asio::thread_pool workers{kWorkers};
  const std::function<void(const char*)> fault;
  BodyBudget budget;
  const Line line;
  tcp::acceptor acceptor{io};
  asio::steady_timer pause{io};
  std::vector<std::thread> network;
};

HttpServer::HttpServer(BackupService& service, const ServerOptions& options)
    : transport(std::make_unique<Transport>(service, options)) {
  const std::string host =
      options.host.find(':') == std::string::npos ? options.host : "[" + options.host + "]";
  url = (options.certificate.empty() ? "http://" : "https://") + host + ":" +
        std::to_string(transport->acceptor.local_endpoint().port());
}

HttpServer::~HttpServer() = default;

}  // namespace vm::cloud
