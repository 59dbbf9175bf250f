#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "cloud/HttpServer.h"
#include "support/Crowd.h"
#include "support/HttpPlayer.h"
#include "support/LoopbackSocket.h"
#include "support/ServerProcess.h"
#include "support/TestStore.h"

namespace vm::cloud {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

TEST(Pace, ALargeUploadIsReadInLargePieces) {
  const TestStore store(StoreKind::SQLite);
  BackupService service(store.Open());
  std::atomic<int> reads = 0;
  const HttpServer server(service, {.fault = [&](const char* step) {
                            if (std::string_view(step) == "read") ++reads;
                          }});
  HttpPlayer player(server.Url(), "/signup", "a@b.test");
  reads = 0;
  ASSERT_EQ(player.Upload(std::string(kMaxBodyBytes - 100, 'r')), 200);
  // Some 70 reads of up to 64 KB each; in pieces of 512 bytes the body would take over 8,000.
  EXPECT_LT(reads.load(), 1000);
}

TEST(Pace, ClientsSendingOneByteChunksCostNothingOnceTheyHaveGone) {
  const TestStore store(StoreKind::SQLite);
  const ServerProcess server(store.ServerArguments());
  std::vector<std::unique_ptr<HttpPlayer>> players;
  for (int i = 0; i < 8; ++i) {
    players.push_back(std::make_unique<HttpPlayer>(server.url, "/signup", std::to_string(i) + "@b.test"));
  }
  {
    std::vector<std::jthread> senders;
    for (uint32_t i = 0; i < players.size(); ++i) {
      senders.emplace_back([&, i] {
        const HttpPlayer& player = *players[i];
        LoopbackSocket line(PortOf(server.url), i + 1);
        ASSERT_TRUE(line.connected);
        line.Send("PUT " + player.path + " HTTP/1.1\r\nHost: a\r\nAuthorization: Bearer " + player.token +
                  "\r\nTransfer-Encoding: chunked\r\n\r\n");
        // Each chunk on its own, as fast as the server takes them, and short of the largest body.
        const auto end = Clock::now() + 3s;
        for (size_t sent = 0; sent < kMaxBodyBytes * 3 / 4 && Clock::now() < end; ++sent) {
          if (!line.Send("1\r\nx\r\n")) break;
        }
        EXPECT_TRUE(line.IsOpen()) << "the server refused the body of player " << i;
        // Gone once the server has read what was on its way and closed too, or has had long enough to.
        shutdown(line.Descriptor(), SHUT_WR);
        for (const auto patience = Clock::now() + 10s; line.IsOpen() && Clock::now() < patience;) {
          std::this_thread::sleep_for(20ms);
        }
      });
    }
  }
  // Once they have gone there is nothing left to do: with every connection's steps on one shared loop, a
  // chunk at a time, such clients once kept four threads busy for minutes after they had left.
  const auto before = server.ProcessorTime();
  std::this_thread::sleep_for(2s);
  EXPECT_LT(server.ProcessorTime() - before, 500ms);
}

}  // namespace
}  // namespace vm::cloud
