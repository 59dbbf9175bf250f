#include "cloud/HttpServer.h"

#include <httplib.h>

#include <iostream>

#include "cloud/Addresses.h"

namespace vm::cloud {
namespace {

using Handled = httplib::Server::HandlerResponse;

constexpr size_t kWorkers = 64;
// A client only reads its refusal after it has sent everything, so some excess is read and thrown away.
constexpr size_t kMaxDiscardedBytes = 8 * kMaxBodyBytes;
constexpr char kRetrySeconds[] = "5";

void Send(const Response& response, httplib::Response& out) {
  out.status = response.status;
  out.set_header("Cache-Control", "no-store");
  if (response.retryAfter > 0) {
    out.set_header("Retry-After", std::to_string(response.retryAfter));
  } else if (response.status == 503) {
    out.set_header("Retry-After", kRetrySeconds);
  }
  out.set_content(response.body, "application/json");
}

std::string BearerToken(const httplib::Request& in) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string header = in.get_header_value("Authorization");
  return strncasecmp(header.c_str(), kScheme.data(), kScheme.size()) == 0 ? header.substr(kScheme.size())
                                                                          : "";
}

std::string ForwardedFor(const httplib::Request& in) {
  std::string hops;
  for (size_t i = 0; i < in.get_header_value_count("X-Forwarded-For"); ++i) {
    hops += (hops.empty() ? "" : ",") + in.get_header_value("X-Forwarded-For", i);
  }
  return hops;
}

Response Ask(const Served& served, const httplib::Request& in, std::string body) {
  try {
    const std::string peer = ClientAddress(in.remote_addr, ForwardedFor(in), served.trustedProxies);
    return served.service.Handle({in.method, in.path, BearerToken(in), std::move(body), peer});
  } catch (const Unavailable& error) {
    std::cerr << std::string("vellumark-cloud: ") + error.what() + "\n";
    return ErrorResponse(503, "The server is busy. Try again in a moment.");
  } catch (const std::exception& error) {
    std::cerr << std::string("vellumark-cloud: ") + error.what() + "\n";
    return ErrorResponse(500, "The server could not do that.");
  }
}

/// Counts the bytes itself: the library's own limit misses chunked and compressed bodies.
Response ReadAndAsk(const Served& served, const httplib::Request& in, const httplib::ContentReader& read) {
  if (in.is_multipart_form_data()) return ErrorResponse(415, "Send JSON.");
  std::string body;
  size_t received = 0;
  const bool whole = read([&](const char* bytes, size_t count) {
    if (body.size() <= kMaxBodyBytes) body.append(bytes, count);
    received += count;
    return received <= kMaxDiscardedBytes;
  });
  if (!whole && received <= kMaxBodyBytes) return ErrorResponse(400, "The request was cut short.");
  return Ask(served, in, std::move(body));
}

void Route(httplib::Server& server, const Served& served) {
  server.set_pre_routing_handler([&served](const httplib::Request& in, httplib::Response& out) {
    if (in.method == "POST" || in.method == "PUT") return Handled::Unhandled;
    Send(Ask(served, in, ""), out);
    return Handled::Handled;
  });
  const auto withBody = [&served](const httplib::Request& in, httplib::Response& out,
                                  const httplib::ContentReader& read) {
    Send(ReadAndAsk(served, in, read), out);
  };
  server.Post("[^]*", withBody).Put("[^]*", withBody);
  server.set_error_handler([](const httplib::Request&, httplib::Response& out) {
    if (out.body.empty()) Send(ErrorResponse(out.status, "The request could not be read."), out);
  });
}

std::unique_ptr<httplib::Server> MakeServer(const ServerOptions& options) {
  if (options.certificate.empty()) return std::make_unique<httplib::Server>();
  auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.key.c_str());
  if (!server->is_valid()) {
    throw std::runtime_error("can't use the certificate " + options.certificate + " with the key " +
                             options.key);
  }
  return server;
}

}  // namespace

HttpServer::HttpServer(BackupService& service, const ServerOptions& options)
    : served{service, options.trustedProxies}, server(MakeServer(options)) {
  Route(*server, served);
  server->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  server->set_tcp_nodelay(true);
  // An idle connection would hold a worker, and the rest of a refused body must not be read as a request.
  server->set_keep_alive_max_count(1);

  const std::string host =
      options.host.find(':') == std::string::npos ? options.host : "[" + options.host + "]";
  url = (options.certificate.empty() ? "http://" : "https://") + host + ":" + std::to_string(Bind(options));
  listener = std::thread([this] { server->listen_after_bind(); });
  while (!server->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
  server->stop();
  listener.join();
}

int HttpServer::Bind(const ServerOptions& options) {
  // The library's default would let a second server share the port and take half of the players.
  server->set_socket_options([this](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    listeningSocket = socket;
  });
  const int port = options.port == 0 ? server->bind_to_any_port(options.host) : options.port;
  if (port < 0 || (options.port != 0 && !server->bind_to_port(options.host, port))) {
    throw std::runtime_error("can't listen on " + options.host + " port " + std::to_string(options.port));
  }
  listen(listeningSocket, SOMAXCONN);  // The library queues only five callers.
  return port;
}

}  // namespace vm::cloud
