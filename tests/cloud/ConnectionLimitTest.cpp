#include <gtest/gtest.h>

#include <thread>

#include "support/Crowd.h"
#include "support/HttpPlayer.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

namespace vm::cloud {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

using Connections = std::vector<std::unique_ptr<LoopbackSocket>>;

/// That many connections from 127.0.0.1 plus source, which send nothing.
Connections Open(uint16_t port, int count, uint32_t source) {
  RaiseOwnFileLimit();
  Connections connections;
  for (int i = 0; i < count; ++i) {
    connections.push_back(std::make_unique<LoopbackSocket>(port, source));
    EXPECT_TRUE(connections.back()->connected);
  }
  return connections;
}

int CountOpen(const Connections& connections) {
  return static_cast<int>(
      std::ranges::count_if(connections, [](const auto& line) { return line->IsOpen(); }));
}

/// The connections that the server keeps, once it has closed those that it doesn't.
int CountKept(const Connections& connections, int expected) {
  const auto end = Clock::now() + 10s;
  while (CountOpen(connections) > expected && Clock::now() < end) std::this_thread::sleep_for(20ms);
  return CountOpen(connections);
}

TEST(ConnectionLimit, OneAddressThatOpensFifteenHundredKeepsNoOtherPlayerOut) {
  const TempFolder folder;
  const ServerProcess server({"--data", folder.Path().string()}, 0, 1024);
  const Connections hoard = Open(PortOf(server.url), 1500, 0);

  const auto start = Clock::now();
  const HttpPlayer player(server.url, "/signup", "player@b.test", "127.0.0.2");
  EXPECT_FALSE(player.token.empty());
  EXPECT_LT(Clock::now() - start, 5s);
  EXPECT_EQ(CountKept(hoard, 128), 128);
}

TEST(ConnectionLimit, TheLimitIsTheFlagsAndATrustedProxyHasNone) {
  const TempFolder folder;
  const ServerProcess server(
      {"--data", folder.Path().string(), "--connections-per-address", "4", "--trusted-proxy", "127.0.0.1"});
  const Connections fromProxy = Open(PortOf(server.url), 10, 0);
  const Connections fromPlayer = Open(PortOf(server.url), 10, 1);
  EXPECT_EQ(CountKept(fromPlayer, 4), 4);
  EXPECT_EQ(CountOpen(fromProxy), 10);
}

}  // namespace
}  // namespace vm::cloud
