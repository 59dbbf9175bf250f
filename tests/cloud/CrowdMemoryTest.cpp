#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "support/Certificate.h"
#include "support/Crowd.h"
#include "support/HttpPlayer.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"
#include "support/TestStore.h"
#include "support/TlsSocket.h"

namespace vm::cloud {
namespace {

using namespace std::chrono_literals;

constexpr int kCrowd = 1000;
constexpr int kOpeners = 8;
constexpr long kMostPerIdleConnectionKb = 45;
constexpr long kMostLeftKb = 10 * 1024;
constexpr auto kSettling = 2s;  // For the process to take in what the crowd sent.
constexpr auto kGone = 5s;

/// One of the crowd, over plain TCP or over TLS, from an address of its own.
class Caller {
 public:
  Caller(uint16_t port, uint32_t source, bool secure) {
    if (secure) {
      tls.emplace(port, source);
    } else {
      plain.emplace(port, source);
    }
  }

  bool Connected() const { return tls ? tls->connected : plain->connected; }
  bool Send(const std::string& bytes) { return tls ? tls->Send(bytes) : plain->Send(bytes); }

 private:
  std::optional<LoopbackSocket> plain;
  std::optional<TlsSocket> tls;
};

class CrowdMemory : public testing::TestWithParam<bool> {};

TEST_P(CrowdMemory, IdleConnectionsCostLittleAndACrowdThatHasGoneLeavesTheProcessWhereItWas) {
  const bool secure = GetParam();
  const TestStore store(StoreKind::SQLite);
  const TempFolder folder;
  const Certificate certificate(folder.Path());
  std::vector<std::string> arguments = store.ServerArguments();
  if (secure)
    arguments.insert(arguments.end(), {"--cert", certificate.certificate, "--key", certificate.key});
  const ServerProcess server(arguments);
  HttpPlayer player(server.url, "/signup", "a@b.test", "", certificate.certificate);
  ASSERT_EQ(player.Upload("kept"), 200);
  RaiseOwnFileLimit();
  std::this_thread::sleep_for(kSettling);
  const long resting = server.ResidentKilobytes();

  // Each of a few threads opens its part, so that a busy machine's handshakes are done well within the time
  // that the process gives a connection for its headers.
  std::vector<std::unique_ptr<Caller>> crowd(kCrowd);
  {
    std::vector<std::jthread> openers;
    for (int first = 0; first < kOpeners; ++first) {
      openers.emplace_back([&, first] {
        for (int i = first; i < kCrowd; i += kOpeners) {
          crowd[i] = std::make_unique<Caller>(PortOf(server.url), i + 1, secure);
        }
      });
    }
  }
  EXPECT_EQ(std::ranges::count_if(crowd, [](const auto& caller) { return caller->Connected(); }), kCrowd);
  std::this_thread::sleep_for(kSettling);
  const long idle = server.ResidentKilobytes() - resting;
  EXPECT_LT(idle / kCrowd, kMostPerIdleConnectionKb);

  // Then each sends most of an upload, which the process reads and holds, and they all go at once.
  const std::string upload = "PUT " + player.path + " HTTP/1.1\r\nHost: a\r\nAuthorization: Bearer " +
                             player.token + "\r\nContent-Length: 16000\r\n\r\n" + std::string(15'000, '{');
  for (const auto& caller : crowd) EXPECT_TRUE(caller->Send(upload));
  std::this_thread::sleep_for(kSettling);
  const long holding = server.ResidentKilobytes() - resting;
  crowd.clear();
  std::this_thread::sleep_for(kGone);
  EXPECT_LT(server.ResidentKilobytes() - resting, kMostLeftKb)
      << "at rest " << resting << " KB, with the idle crowd " << idle << " KB more, with its uploads "
      << holding << " KB more";
  EXPECT_EQ(player.Download(), "kept");
}

INSTANTIATE_TEST_SUITE_P(PlainAndTls, CrowdMemory, testing::Bool(),
                         [](const auto& secure) { return secure.param ? "Tls" : "Plain"; });

}  // namespace
}  // namespace vm::cloud
