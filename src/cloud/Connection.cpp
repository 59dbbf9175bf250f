#include "cloud/Connection.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/write.hpp>
#include <optional>

#include "cloud/Contained.h"
#include "cloud/StampedStream.h"
#include "cloud/TlsStream.h"

namespace vm::cloud {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Clock = std::chrono::steady_clock;
using Plain = StampedStream;
using Tls = TlsStream;

// The request line, the headers and a chunked body's trailers together.
constexpr size_t kHeaderBytes = 16 * 1024;
// A body is read in pieces this large, the headers in smaller ones, so that an idle connection holds little.
constexpr size_t kBodyPiece = 64 * 1024;
constexpr size_t kHeaderPiece = 512;
constexpr size_t kDrainPart = 16 * 1024;
// Past the grace, a body must have come at least this fast on average.
constexpr size_t kLeastBodyRate = 500;  // Bytes a second.

/// A header line that goes on over the next one: an old form that readers take apart differently.
bool Folded(std::string_view header) {
  for (size_t end = header.find('\n'); end != std::string_view::npos; end = header.find('\n', end + 1)) {
    if (end + 1 < header.size() && (header[end + 1] == ' ' || header[end + 1] == '\t')) return true;
  }
  return false;
}

template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
 public:
  Connection(asio::ip::tcp::socket socket, const Line& line, std::string peer, Occupancy::Slot slot)
      : stream(Open(std::move(socket), line)), line(line), peer(std::move(peer)), slot(std::move(slot)) {
    parser.header_limit(kHeaderBytes);
    parser.body_limit(kMaxBodyBytes);
  }

  void Start() {
    Guarded([this] {
      // The handshake counts towards the time for the headers.
      beast::error_code ignored;
      Socket().set_option(asio::ip::tcp::no_delay(true), ignored);
      Lowest().expires_after(line.headerTime);
      if constexpr (std::is_same_v<Stream, Tls>) {
        stream.async_handshake(asio::ssl::stream_base::server, [self = Self()](beast::error_code error) {
          self->Guarded([&] { error ? self->Close() : self->ReadMore(); });
        });
      } else {
        ReadMore();
      }
    });
  }

 private:
  static Stream Open(asio::ip::tcp::socket socket, const Line& line) {
    if constexpr (std::is_same_v<Stream, Tls>) {
      return Tls(std::move(socket), *line.tls);
    } else {
      return Plain(std::move(socket));
    }
  }

  std::shared_ptr<Connection> Self() { return this->shared_from_this(); }
  /// What keeps the time, holds the socket and tells when the latest bytes came.
  auto& Lowest() { return beast::get_lowest_layer(stream); }
  asio::ip::tcp::socket& Socket() { return Lowest().socket(); }

  /// Runs a step on the connection's thread. A fault in it ends this request alone: it is logged once, and
  /// the client hears 500 when no answer has begun, else the connection closes.
  template <class Step>
  void Guarded(Step&& step) {
    Contained(step, [this] { Fail(); });
  }

  void Fail() {
    if (answer || failed) return Close();
    failed = true;
    Contained([this] { Refuse(Failure()); }, [this] { Close(); });
  }

  /// Reads what comes next, the headers within their time, a body within its silence and its pace.
  void ReadMore() {
    if (bodyBegan) {
      Lowest().expires_at(BodyDeadline());
      buffer.reserve(piece);
    }
    const size_t room = std::max(kHeaderPiece, buffer.capacity() - buffer.size());
    stream.async_read_some(buffer.prepare(room), [self = Self()](beast::error_code error, size_t count) {
      self->Guarded([&] { self->Received(error, count); });
    });
  }

  /// The moment by which the next byte must come: within the silence, and soon enough to keep the average.
  Clock::time_point BodyDeadline() const {
    const auto paced = std::chrono::milliseconds(bodyBytes * 1000 / kLeastBodyRate);
    return std::min(Clock::now() + line.silence, bodyBegan.value() + std::max(line.bodyGrace, paced));
  }

  void Received(const beast::error_code& error, size_t count) {
    buffer.commit(count);
    // Over TLS, the socket's latest read brought the end of the record that these bytes came in.
    if (count > 0) lastRead = {Clock::now(), Lowest().ReceivedAt()};
    if (bodyBegan) bodyBytes += count;
    if (error) return Close();  // Gone, or out of time: there is no one to answer.
    line.fault("read");
    beast::error_code fault;
    while (buffer.size() > 0 && !parser.is_done()) {
      const bool header = !parser.is_header_done();
      auto data = buffer.data();
      // The request line counts with the headers, and so do a chunked body's lines and trailers, so the
      // parser is given no more at once than they have left: it never takes in a longer one whole.
      const size_t room = kHeaderBytes - std::min(kHeaderBytes, headerBytes);
      const bool sliced = (header || parser.chunked()) && data.size() > room;
      if (sliced) data = asio::buffer(data.data(), room);
      const size_t used = parser.put(data, fault);
      if (header && Folded({static_cast<const char*>(data.data()), used})) {
        return Refuse(ErrorResponse(400, "A header line may not go on over the next."));
      }
      if (header) headerBytes += used;
      buffer.consume(used);
      if (fault == http::error::need_more && sliced) return Refuse(HeadersTooLarge());
      if (fault == http::error::need_more) break;
      if (fault) return Refuse(Malformed(fault));
      if (header && parser.is_header_done()) return HeadersIn();
      if (used == 0) break;
    }
    if (parser.is_done()) return HandOff();
    // What the parser keeps back is a line or a block that isn't all in yet: headers, or trailers.
    if (headerBytes + buffer.size() > kHeaderBytes) return Refuse(HeadersTooLarge());
    ReadMore();
  }

  static Response HeadersTooLarge() { return ErrorResponse(431, "The headers are larger than 16 KB."); }

  Response Malformed(const beast::error_code& fault) {
    if (fault == http::error::header_limit) return HeadersTooLarge();
    if (fault == http::error::body_limit) return TooLarge(limit);
    return ErrorResponse(400, "The request could not be read.");
  }

  void HeadersIn() {
    const HttpRequest& in = parser.get();
    if (in.version() < 11 && in.count(http::field::transfer_encoding)) {
      return Refuse(ErrorResponse(400, "HTTP/1.0 has no transfer coding."));
    }
    if (parser.is_done()) return HandOff();
    // A declared length over the limit is refused before any of the body is read.
    limit = BodyLimit(in);
    if (parser.content_length() > limit) return Refuse(TooLarge(limit));
    Admit();
  }

  /// Asks the service whether the body is wanted before reading it, so that a stranger's is never held.
  void Admit() {
    Lowest().expires_never();  // The service answers in its own time.
    line.dispatch.Post(Lane::kWork, {.arrived = Dispatch::Clock::now(),
                                     .run = [self = Self()] { self->Judged(self->Admission()); },
                                     .refuse = [self = Self()] { self->Judged(Busy()); }});
  }

  /// On a worker: nothing when the body is wanted, else the answer that refuses it.
  std::optional<Response> Admission() {
    return Contained(
        [&] {
          line.fault("admit");
          return cloud::Admission(line.served, parser.get());
        },
        [] { return std::optional(Failure()); });
  }

  /// From a worker: the body is read, or refused, on the connection's own thread.
  void Judged(std::optional<Response> refusal) {
    asio::post(stream.get_executor(), [self = Self(), refusal = std::move(refusal)]() mutable {
      self->Guarded([&] { refusal ? self->Refuse(std::move(*refusal)) : self->Admitted(); });
    });
  }

  /// Takes room for the body, all that it declares or the most that it may hold when it comes in chunks, and
  /// for the pieces that it is read in.
  void Admitted() {
    const size_t length = parser.content_length().value_or(limit);
    piece = std::min<size_t>(kBodyPiece, length);
    share = line.budget.Take(length + piece);
    if (!share) return Refuse(Busy());
    parser.body_limit(limit);
    ExpectsContinue() ? Continue() : BeginBody();
  }

  /// A client that asks first sends its body only when told to go on, or after a wait of its own.
  bool ExpectsContinue() { return beast::iequals(parser.get()[http::field::expect], "100-continue"); }

  void Continue() {
    static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
    Lowest().expires_after(line.silence);
    asio::async_write(stream, asio::buffer(kContinue), [self = Self()](beast::error_code error, size_t) {
      self->Guarded([&] { error ? self->Close() : self->BeginBody(); });
    });
  }

  void BeginBody() {
    bodyBegan = Clock::now();
    bodyBytes = buffer.size();
    Received({}, 0);
  }

  /// The request came in whole with the last bytes that were read, which may have waited in the buffer while
  /// the service judged its headers: uploads are ordered by the moment the system received them, and a
  /// request's deadline runs from when they were read.
  void HandOff() {
    Lowest().expires_never();  // The service answers in its own time.
    const int64_t arrived = lastRead.microseconds;
    const Lane lane = WaitsForHash(parser.get()) ? Lane::kHashing : Lane::kWork;
    line.dispatch.Post(lane, {.arrived = lastRead.steady,
                              .run = [self = Self(), arrived] { self->Reply(self->Answered(arrived)); },
                              .refuse = [self = Self()] { self->Reply(ToHttp(Busy())); }});
  }

  /// On a worker.
  HttpResponse Answered(int64_t arrived) {
    return Contained(
        [&] {
          line.fault("answer");
          return Answer(line.served, parser.get(), peer, arrived);
        },
        [] { return ToHttp(Failure()); });
  }

  /// From a worker: the answer goes out on the connection's own thread.
  void Reply(HttpResponse response) {
    asio::post(stream.get_executor(), [self = Self(), response = std::move(response)]() mutable {
      self->Guarded([&] { self->Write(std::move(response)); });
    });
  }

  /// Answers without reading the rest: the client may still be sending it.
  void Refuse(Response refusal) {
    unread = true;
    Write(ToHttp(std::move(refusal)));
  }

  void Write(HttpResponse response) {
    answer.emplace(std::move(response));
    serializer.emplace(*answer);
    // An answer to HEAD is its headers alone.
    headersOnly = parser.is_header_done() && parser.get().method() == http::verb::head;
    serializer->split(headersOnly);
    WriteSome();
  }

  void WriteSome() {
    line.fault("write");
    Lowest().expires_after(line.silence);
    http::async_write_some(stream, *serializer, [self = Self()](beast::error_code error, size_t) {
      self->Guarded([&] {
        if (error) return self->Close();
        const bool done =
            self->serializer->is_done() || (self->headersOnly && self->serializer->is_header_done());
        done ? self->Finish() : self->WriteSome();
      });
    });
  }

  /// Closes once the client has its answer. A client that is still sending a refused body only reads its
  /// answer when it is done, and a socket closed on unread bytes would reset the connection and lose the
  /// answer: so what it sends is read and thrown away until it hangs up, or for as long as headers may take.
  void Finish() {
    // The answer has gone: what it held, and the room that it took, are let go before waiting on the client.
    answer->body().reset();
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
      self->Guarded([&] { error ? self->Close() : self->Drain(); });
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
  size_t headerBytes = 0;
  // When bytes were last read, and when the system had received them.
  struct {
    Clock::time_point steady;
    int64_t microseconds = 0;
  } lastRead;
  size_t limit = kMaxBodyBytes;
  std::optional<BodyBudget::Share> share;
  std::optional<Clock::time_point> bodyBegan;
  size_t bodyBytes = 0;
  size_t piece = kHeaderPiece;
  std::optional<HttpResponse> answer;
  std::optional<http::response_serializer<SharedBody>> serializer;
  bool headersOnly = false;
  bool unread = false;
  bool failed = false;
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
    std::make_shared<Connection<Tls>>(std::move(socket), line, std::move(peer), std::move(*slot))->Start();
  } else {
    std::make_shared<Connection<Plain>>(std::move(socket), line, std::move(peer), std::move(*slot))->Start();
  }
}

}  // namespace vm::cloud
