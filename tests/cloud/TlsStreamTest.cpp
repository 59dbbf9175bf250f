#include "cloud/TlsStream.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <future>
#include <thread>

#include "cloud/HttpServer.h"
#include "cloud/ReceiveTime.h"
#include "support/Certificate.h"
#include "support/Crowd.h"
#include "support/HttpPlayer.h"
#include "support/TempFolder.h"
#include "support/TestStore.h"
#include "support/TlsSocket.h"

namespace vm::cloud {
namespace {

namespace asio = boost::asio;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Shorter than a real server's, so that the test needn't wait 20 seconds.
constexpr auto kHeaderTime = 2s;
constexpr auto kSilence = 2s;
constexpr auto kLeeway = 20s;  // For a busy machine: the test waits no longer than this past a timeout.

int64_t SystemMicroseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

TEST(TlsStream, TellsWhenTheSystemReceivedTheRecordItReadNotWhenItReadIt) {
  const TempFolder folder;
  const Certificate certificate(folder.Path());
  asio::ssl::context context(asio::ssl::context::tls_server);
  context.use_certificate_chain_file(certificate.certificate);
  context.use_private_key_file(certificate.key, asio::ssl::context::pem);
  asio::io_context io;
  asio::ip::tcp::acceptor acceptor(io, {asio::ip::address_v4::loopback(), 0});
  boost::system::error_code error;
  StampArrivals(acceptor.native_handle(), error);
  ASSERT_FALSE(error);

  std::promise<void> sent;
  std::optional<TlsStream> stream;
  std::string got(64, '\0');
  int64_t readFrom = 0;
  std::thread server([&] {
    stream.emplace(acceptor.accept(), context);
    stream->expires_after(10s);  // A test that fails ends rather than hangs.
    stream->async_handshake(asio::ssl::stream_base::server,
                            [&](boost::beast::error_code) { stream->expires_never(); });
    io.run();
    // The record waits in the socket a while before it is read.
    sent.get_future().wait();
    std::this_thread::sleep_for(200ms);
    readFrom = SystemMicroseconds();
    stream->expires_after(10s);
    stream->async_read_some(asio::buffer(got), [&](boost::beast::error_code, size_t count) {
      got.resize(count);
      stream->close();
    });
    io.restart();
    io.run();
  });
  TlsSocket client(acceptor.local_endpoint().port());
  const int64_t sending = SystemMicroseconds();
  EXPECT_TRUE(client.Send("hello"));
  sent.set_value();
  server.join();

  EXPECT_EQ(got, "hello");
  EXPECT_GE(stream->ReceivedAt(), sending);
  EXPECT_LT(stream->ReceivedAt(), readFrom);
}

TEST(OverHttps, HandshakesThatStallAndAnswersNobodyTakesAreCutOnTimeWhileAPlayersLargeRecordGoesWhole) {
  const TestStore store(StoreKind::SQLite);
  BackupService service(store.Open());
  const TempFolder folder;
  const Certificate certificate(folder.Path());
  const HttpServer server(service, {.certificate = certificate.certificate,
                                    .key = certificate.key,
                                    .headerTime = kHeaderTime,
                                    .silence = kSilence});
  const uint16_t port = PortOf(server.Url());
  HttpPlayer player(server.Url(), "/signup", "a@b.test", "", certificate.certificate);
  const std::string large(kMaxBodyBytes - 100, 'x');
  ASSERT_EQ(player.Upload(large), 200);

  // One says nothing, one stops in the middle of its hello, and one never takes the record it asked for.
  LoopbackSocket silent(port, 1), halfway(port, 2);
  halfway.Send(std::string("\x16\x03\x01\x02\x00\x01\x00", 7));
  TlsSocket unread(port, 3);
  EXPECT_TRUE(unread.Send("GET " + player.path + " HTTP/1.1\r\nHost: a\r\nAuthorization: Bearer " +
                          player.token + "\r\n\r\n"));
  const auto opened = Clock::now();
  EXPECT_EQ(player.Download(), large);
  TlsSocket head(port, 4);
  EXPECT_TRUE(head.Send("HEAD " + player.path + " HTTP/1.1\r\nHost: a\r\n\r\n"));
  const auto [headers, said] = head.ReadToEnd();
  EXPECT_TRUE(headers.starts_with("HTTP/1.1 405")) << headers;
  EXPECT_TRUE(headers.ends_with("\r\n\r\n")) << "a body after the headers";
  EXPECT_TRUE(said) << "the server ended the connection without saying so";

  for (const auto end = opened + kHeaderTime + kLeeway; Clock::now() < end;
       std::this_thread::sleep_for(50ms)) {
    if (!silent.IsOpen() && !halfway.IsOpen()) break;
  }
  EXPECT_FALSE(silent.IsOpen());
  EXPECT_FALSE(halfway.IsOpen());
  // What the system held of the record for the client that didn't read it, and no more: once no more comes,
  // the server waits its silence out, however late a busy machine began the answer.
  for (int held = -1; Clock::now() < opened + kLeeway;) {
    const int now = unread.Waiting();
    if (now > 0 && now == held) break;
    held = now;
    std::this_thread::sleep_for(250ms);
  }
  std::this_thread::sleep_for(kSilence + 1s);
  const auto [cut, saidCut] = unread.ReadToEnd();
  EXPECT_TRUE(cut.starts_with("HTTP/1.1 200"));
  EXPECT_LT(cut.size(), large.size());
  EXPECT_FALSE(saidCut);
}

}  // namespace
}  // namespace vm::cloud
