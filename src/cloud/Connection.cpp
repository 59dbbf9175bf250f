#include "cloud/Connection.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <optional>

namespace vm::cloud {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Clock = std::chrono::steady_clock;
using Plain = beast::tcp_stream;
using Tls = beast::ssl_stream<beast::tcp_stream>;

constexpr size_t kHeaderBytes = 16 * 1024;
constexpr size_t kDrainPart = 64 * 1024;

int64_t MicrosecondsNow() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

/// A fault of the request itself, as opposed to the connection's.
bool Malformed(const beast::error_code& error) {
  return error.category() == http::make_error_code(http::error::bad_method).category() &&
         error != http::error::end_of_stream && error != http::error::partial_message;
}

template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
 public:
  Connection(Stream stream, const Line& line, std::string peer, Occupancy::Slot slot)
      : stream(std::move(stream)), line(line), peer(std::move(peer)), slot(std::move(slot)) {
    parser.header_limit(kHeaderBytes);
    parser.body_limit(kMaxBodyBytes);
  }

  void Start() {
    // The handshake counts towards the time for the headers.
    beast::error_code ignored;
    Socket().set_option(asio::ip::tcp::no_delay(true), ignored);
    Lowest().expires_after(line.headerTime);
    if constexpr (std::is_same_v<Stream, Tls>) {
      stream.async_handshake(asio::ssl::stream_base::server, [self = Self()](beast::error_code error) {
        error ? self->Close() : self->ReadHeader();
      });
    } else {
      ReadHeader();
    }
  }

 private:
  std::shared_ptr<Connection> Self() { return this->shared_from_this(); }
  beast::tcp_stream& Lowest() { return beast::get_lowest_layer(stream); }
  asio::ip::tcp::socket& Socket() { return Lowest().socket(); }

  void ReadHeader() {
    http::async_read_header(stream, buffer, parser, [self = Self()](beast::error_code error, size_t) {
      if (!error && !self->parser.is_done() && self->ExpectsContinue()) return self->Continue();
      self->Read(error);
    });
  }

  /// A client that asks first sends its body only when told to go on, or after a wait of its own.
  bool ExpectsContinue() { return beast::iequals(parser.get()[http::field::expect], "100-continue"); }

  void Continue() {
    static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
    Lowest().expires_after(line.silence);
    asio::async_write(stream, asio::buffer(kContinue), [self = Self()](beast::error_code error, size_t) {
      error ? self->Close() : self->ReadBody();
    });
  }

  void ReadBody() {
    Lowest().expires_after(line.silence);
    http::async_read_some(stream, buffer, parser,
                          [self = Self()](beast::error_code error, size_t) { self->Read(error); });
  }

  void Read(const beast::error_code& error) {
    // A declared length over the limit is refused before any of the body is read, as is a chunked body
    // once it passes the limit.
    if (error == http::error::body_limit) return Refuse(413, "The request is larger than 4 MB.");
    if (Malformed(error)) return Refuse(400, "The request could not be read.");
    if (error) return Close();
    if (!parser.is_done()) return ReadBody();
    Lowest().expires_never();  // The service answers in its own time.
    const int64_t arrived = MicrosecondsNow();
    const Lane lane = WaitsForHash(parser.get()) ? Lane::kHashing : Lane::kWork;
    line.dispatch.Post(lane,
                       {.arrived = Dispatch::Clock::now(),
                        .run =
                            [self = Self(), arrived] {
                              self->Reply(Answer(self->line.served, self->parser.get(), self->peer, arrived));
                            },
                        .refuse = [self = Self()] { self->Reply(ToHttp(Busy())); }});
  }

  /// From a worker: the answer goes out on the connection's own thread.
  void Reply(HttpResponse response) {
    asio::post(stream.get_executor(),
               [self = Self(), answer = std::move(response)]() mutable { self->Write(std::move(answer)); });
  }

  /// Answers without reading the rest: the client may still be sending it.
  void Refuse(int status, const std::string& text) {
    unread = true;
    Write(ToHttp(ErrorResponse(status, text)));
  }

  void Write(HttpResponse response) {
    answer.emplace(std::move(response));
    serializer.emplace(*answer);
    WriteSome();
  }

  void WriteSome() {
    Lowest().expires_after(line.silence);
    http::async_write_some(stream, *serializer, [self = Self()](beast::error_code error, size_t) {
      if (error) return self->Close();
      self->serializer->is_done() ? self->Finish() : self->WriteSome();
    });
  }

  /// Closes once the client has its answer. A client that is still sending a refused body only reads its
  /// answer when it is done, and a socket closed on unread bytes would reset the connection and lose the
  /// answer: so what it sends is read and thrown away until it hangs up, or for as long as headers may take.
  void Finish() {
    beast::error_code ignored;
    if constexpr (std::is_same_v<Stream, Plain>) Socket().shutdown(asio::socket_base::shutdown_send, ignored);
    if (unread) {
      drainEnd = Clock::now() + line.headerTime;
      drained.resize(kDrainPart);
      return Drain();
    }
    if constexpr (std::is_same_v<Stream, Tls>) {
      Lowest().expires_after(line.silence);
      return stream.async_shutdown([self = Self()](beast::error_code) { self->Close(); });
    }
    Close();
  }

  void Drain() {
    Lowest().expires_at(std::min(drainEnd, Clock::now() + line.silence));
    stream.async_read_some(asio::buffer(drained), [self = Self()](beast::error_code error, size_t) {
      error ? self->Close() : self->Drain();
    });
  }

  void Close() {
    beast::error_code ignored;
    Socket().shutdown(asio::socket_base::shutdown_both, ignored);
    Lowest().close();
  }

  Stream stream;
  const Line& line;
  const std::string peer;
  const Occupancy::Slot slot;
  beast::flat_buffer buffer;
  http::request_parser<http::string_body> parser;
  std::optional<HttpResponse> answer;
  std::optional<http::response_serializer<http::string_body>> serializer;
  bool unread = false;
  Clock::time_point drainEnd;
  std::vector<char> drained;
};

}  // namespace

void Serve(asio::ip::tcp::socket socket, const Line& line) {
  beast::error_code error;
  std::string peer = socket.remote_endpoint(error).address().to_string();
  if (error) return;  // It has gone already.
  std::optional<Occupancy::Slot> slot = line.occupancy.Enter(peer);
  if (!slot) return;  // The socket closes as it goes.
  if (line.tls) {
    std::make_shared<Connection<Tls>>(Tls(std::move(socket), *line.tls), line, std::move(peer),
                                      std::move(*slot))
        ->Start();
  } else {
    std::make_shared<Connection<Plain>>(Plain(std::move(socket)), line, std::move(peer), std::move(*slot))
        ->Start();
  }
}

}  // namespace vm::cloud
