#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "cloud/HttpServer.h"
#include "support/HttpPlayer.h"
#include "support/LoopbackSocket.h"
#include "support/TestStore.h"

namespace vm::cloud {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Shorter than a real server's, so that the test needn't wait 20 seconds twice.
constexpr auto kHeaderTime = 6s;
constexpr auto kSilence = 3s;
constexpr int kOfEachKind = 100;
constexpr auto kDrip = 200ms;
constexpr auto kLeeway = 30s;  // For a busy machine: the test waits no longer than this past a timeout.

enum class Slowness { kSilent, kDrippingHeaders, kDrippingBody };

struct SlowClient {
  /// A dripping body is the player's upload, which the server takes, as it would refuse a stranger's.
  SlowClient(uint16_t port, uint32_t source, Slowness slowness, const HttpPlayer& player)
      : opened(Clock::now()), line(port, source), slowness(slowness) {
    if (slowness == Slowness::kDrippingHeaders) line.Send("GET / HTTP/1.1\r\nX-Slow: ");
    if (slowness == Slowness::kDrippingBody) {
      line.Send("PUT " + player.path + " HTTP/1.1\r\nAuthorization: Bearer " + player.token +
                "\r\nContent-Length: 100000\r\n\r\n{");
    }
  }

  // Taken before connecting: the server's clock for the headers may start before connect returns here.
  const Clock::time_point opened;
  LoopbackSocket line;
  const Slowness slowness;
  std::optional<Clock::time_point> closed;
};

/// Waits until every client of that kind is seen closed, noting when, for the time that the test allows.
void AwaitClosing(std::vector<std::unique_ptr<SlowClient>>& clients, Slowness slowness,
                  Clock::duration time) {
  const auto end = Clock::now() + time + kLeeway;
  for (bool waiting = true; waiting && Clock::now() < end; std::this_thread::sleep_for(20ms)) {
    waiting = false;
    for (auto& client : clients) {
      if (client->slowness != slowness || client->closed) continue;
      if (client->line.IsOpen()) {
        waiting = true;
      } else {
        client->closed = Clock::now();
      }
    }
  }
}

int CountOpen(const std::vector<std::unique_ptr<SlowClient>>& clients, Slowness slowness) {
  return std::ranges::count_if(
      clients, [&](const auto& client) { return client->slowness == slowness && client->line.IsOpen(); });
}

TEST(SlowClients, KeepNoPlayerWaitingAndAreClosedWhenTheirTimeIsUp) {
  const TestStore store(StoreKind::SQLite);
  BackupService service(store.Open());
  const HttpServer server(service, {.headerTime = kHeaderTime, .silence = kSilence});
  const auto port = static_cast<uint16_t>(std::stoi(server.Url().substr(server.Url().rfind(':') + 1)));

  // Each from an address of its own, none of them the player's 127.0.0.1.
  HttpPlayer player(server.Url(), "/signup", "a@b.test");
  std::vector<std::unique_ptr<SlowClient>> clients;
  for (const Slowness slowness : {Slowness::kSilent, Slowness::kDrippingHeaders, Slowness::kDrippingBody}) {
    for (int i = 0; i < kOfEachKind; ++i) {
      clients.push_back(std::make_unique<SlowClient>(port, clients.size() + 1, slowness, player));
      ASSERT_TRUE(clients.back()->line.connected);
    }
  }
  std::atomic<bool> bodiesDrip = true;
  const std::jthread dripping([&](std::stop_token stop) {
    while (!stop.stop_requested()) {
      for (auto& client : clients) {
        if (client->slowness == Slowness::kDrippingHeaders ||
            (client->slowness == Slowness::kDrippingBody && bodiesDrip)) {
          client->line.Send(" ");
        }
      }
      std::this_thread::sleep_for(kDrip);
    }
  });

  // A player is answered while all of them hold their connections.
  EXPECT_EQ(player.Upload("kept"), 200);
  EXPECT_EQ(player.Download(), "kept");
  for (const Slowness slowness : {Slowness::kSilent, Slowness::kDrippingHeaders, Slowness::kDrippingBody}) {
    EXPECT_EQ(CountOpen(clients, slowness), kOfEachKind);
  }

  // Whether silent or dripping, a connection whose headers aren't in goes when their time is up.
  AwaitClosing(clients, Slowness::kSilent, kHeaderTime);
  AwaitClosing(clients, Slowness::kDrippingHeaders, kHeaderTime);
  for (const auto& client : clients) {
    if (client->slowness == Slowness::kDrippingBody) continue;
    ASSERT_TRUE(client->closed);
    EXPECT_GE(*client->closed - client->opened, kHeaderTime);
  }
  // A body that goes on arriving may take its time; once it stops, it goes after the silence.
  EXPECT_EQ(CountOpen(clients, Slowness::kDrippingBody), kOfEachKind);
  const auto stopped = Clock::now();
  bodiesDrip = false;
  AwaitClosing(clients, Slowness::kDrippingBody, kSilence);
  EXPECT_EQ(CountOpen(clients, Slowness::kDrippingBody), 0);
  EXPECT_GE(Clock::now() - stopped, kSilence - 2 * kDrip);  // Its last drop may have come before the stop.
}

}  // namespace
}  // namespace vm::cloud
