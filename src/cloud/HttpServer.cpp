#include "cloud/HttpServer.h"

#include <openssl/ssl.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <future>
#include <optional>
#include <thread>

#include "cloud/Connection.h"
#include "cloud/Contained.h"
#include "cloud/ReceiveTime.h"

namespace vm::cloud {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

constexpr size_t kWorkers = 64;
// Threads that wait on the sockets: they only parse and copy, so a few serve every connection.
constexpr int kMostNetworkThreads = 4;
// How long to wait before accepting again when the process is out of file descriptors.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);
// Connections that the system may have accepted when the server stops listening: as many as it queues.
constexpr int kMostWaitingToBeTaken = asio::socket_base::max_listen_connections;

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

/// An event loop with the one thread that runs it, which waits on the connections that it was given.
struct Loop {
  Loop() : thread([this] { Run(); }) {}
  ~Loop() { Stop(); }

  /// What waits in it is dropped when it goes.
  void Stop() {
    io.stop();
    if (thread.joinable()) thread.join();
  }

  /// A fault that a connection's own steps didn't catch ends that step alone, never the thread.
  void Run() noexcept {
    const auto ran = [this] {
      io.run();
      return true;
    };
    for (bool ended = false; !ended;) ended = Contained(ran, [] { return false; });
  }

  asio::io_context io{1};
  asio::executor_work_guard<asio::io_context::executor_type> busy = asio::make_work_guard(io);
  std::thread thread;
};

}  // namespace

struct HttpServer::Transport {
  Transport(BackupService& service, const ServerOptions& options)
      : budget(options.bodyBudget),
        answers(budget),
        served{service, options.trustedProxies, answers},
        tls(MakeTls(options)),
        // Two threads for each hash that the service makes at once, so that the statements of one sign-in run
        // while the hash of another is made.
        dispatch(kWorkers, 2 * service.HashesAtOnce(), options.startDeadline),
        occupancy(options.connectionsPerAddress, options.trustedProxies),
        fault(options.fault),
        line{served,
             dispatch,
             occupancy,
             tls ? &*tls : nullptr,
             options.headerTime,
             options.silence,
             options.bodyGrace,
             budget,
             fault} {
    boost::system::error_code error;
    const tcp::endpoint endpoint = Endpoint(acceptorLoop.io, options);
    acceptor.open(endpoint.protocol(), error);
    // Without SO_REUSEPORT, so that a second server can't share the port and take half of the players.
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) StampArrivals(acceptor.native_handle(), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
      throw std::runtime_error("can't listen on " + options.host + " port " + std::to_string(options.port));
    }
    for (int i = 0; i < NetworkThreads(); ++i) loops.push_back(std::make_unique<Loop>());
    asio::post(acceptorLoop.io, [this] { Accept(); });
  }

  ~Transport() {
    // The loops stop before the workers and go after them, so that a worker's last answer finds its loop.
    acceptorLoop.Stop();
    for (const auto& loop : loops) loop->Stop();
    dispatch.Abandon();
  }

  /// Each connection to the next loop, so that the loops share them out.
  asio::io_context& NextLoop() { return loops[next++ % loops.size()]->io; }

  void Accept() {
    acceptor.async_accept(NextLoop(), [this](boost::system::error_code error, tcp::socket socket) {
      // A connection taken as the door closed is served all the same.
      if (!error) Serve(std::move(socket), line);
      if (!acceptor.is_open()) return;
      if (!error) return Accept();
      pause.expires_after(kAcceptPause);
      pause.async_wait([this](boost::system::error_code error) {
        if (!error) Accept();
      });
    });
  }

  /// Takes the connections that the system has accepted already and closes the door to new ones, then serves
  /// those it took: so that the door closes as soon as it can, however long serving them takes.
  void StopListening() {
    boost::system::error_code error;
    pause.cancel();
    const tcp protocol = acceptor.local_endpoint(error).protocol();
    const std::vector<int> taken = TakeWaiting();
    acceptor.close(error);
    for (const int taking : taken) {
      tcp::socket socket(NextLoop());
      socket.assign(protocol, taking, error);
      if (error) close(taking);
      if (!error) Serve(std::move(socket), line);
    }
  }

  /// The connections that wait to be taken, by the system's own call alone, with room made for them all
  /// beforehand.
  std::vector<int> TakeWaiting() {
    boost::system::error_code error;
    acceptor.non_blocking(true, error);
    std::vector<int> taken;
    taken.reserve(kMostWaitingToBeTaken);
    while (!error && taken.size() < kMostWaitingToBeTaken) {
      const int socket = accept4(acceptor.native_handle(), nullptr, nullptr, SOCK_CLOEXEC);
      if (socket >= 0) {
        taken.push_back(socket);
      } else if (errno != EINTR && errno != ECONNABORTED) {  // One that its client reset is skipped.
        break;
      }
    }
    return taken;
  }

  BodyBudget budget;
  HeldAnswers answers;
  const Served served;
  std::optional<asio::ssl::context> tls;
  Dispatch dispatch;
  Occupancy occupancy;
  const std::function<void(const char*)> fault;
  const Line line;
  std::vector<std::unique_ptr<Loop>> loops;
  size_t next = 0;  // Only on the acceptor's loop.
  // The acceptor has a loop of its own, so that a busy connection never keeps a new one waiting.
  Loop acceptorLoop;
  tcp::acceptor acceptor{acceptorLoop.io};
  asio::steady_timer pause{acceptorLoop.io};
};

HttpServer::HttpServer(BackupService& service, const ServerOptions& options)
    : transport(std::make_unique<Transport>(service, options)) {
  const std::string host =
      options.host.find(':') == std::string::npos ? options.host : "[" + options.host + "]";
  url = (options.certificate.empty() ? "http://" : "https://") + host + ":" +
        std::to_string(transport->acceptor.local_endpoint().port());
}

HttpServer::~HttpServer() = default;

void HttpServer::Finish(std::chrono::milliseconds grace) {
  const auto end = std::chrono::steady_clock::now() + grace;
  std::promise<void> closed;
  asio::post(transport->acceptorLoop.io, [&] {
    transport->StopListening();
    closed.set_value();
  });
  closed.get_future().wait();
  transport->occupancy.AwaitEmpty(end);
}

}  // namespace vm::cloud
