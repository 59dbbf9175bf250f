#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "support/Crowd.h"
#include "support/HttpPlayer.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

namespace vm::cloud {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

TEST(Stop, AnswersEveryRequestThatCameInOrIsComingInAndEndsWithinThirtySeconds) {
  const TempFolder folder;
  const std::vector<std::string> arguments = {"--data", folder.Path().string()};
  auto server = std::make_unique<ServerProcess>(arguments);
  const uint16_t port = PortOf(server->url);
  HttpPlayer player(server->url, "/signup", "player@b.test", "127.0.0.2");

  // An upload whose body is on its way when the stop comes, and sign-ins that wait for their hashes.
  const std::string record = nlohmann::json{{"data", "kept"}}.dump();
  LoopbackSocket upload(port, 1);
  ASSERT_TRUE(upload.Send("PUT " + player.path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                          player.token + "\r\nContent-Type: application/json\r\nContent-Length: " +
                          std::to_string(record.size()) + "\r\n\r\n" + record.substr(0, 4)));
  const Crowd waiting(
      port, 300, JsonRequest("POST", "/signin", {{"email", "player@b.test"}, {"password", "guess"}}), 100);
  ASSERT_EQ(waiting.sent, 300);
  std::this_thread::sleep_for(300ms);  // So that they are all in.

  server->Signal(SIGTERM);
  const auto stopped = Clock::now();
  // It stops listening at once, so that a balancer sends what comes next to another process.
  while (LoopbackSocket(port, 2).connected && Clock::now() - stopped < 5s) std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(LoopbackSocket(port, 2).connected);

  ASSERT_TRUE(upload.Send(record.substr(4)));
  EXPECT_EQ(StatusOf(upload.ReadHeaders()), 200);
  for (const auto& caller : waiting.callers) {
    const int status = StatusOf(caller->ReadHeaders());
    EXPECT_TRUE(status == 401 || status == 503) << status;
  }
  EXPECT_TRUE(
      server->AwaitExit(std::chrono::duration_cast<std::chrono::milliseconds>(stopped + 30s - Clock::now())));

  // What it acknowledged on the way out is kept.
  server = std::make_unique<ServerProcess>(arguments, port);
  EXPECT_EQ(player.Download(), "kept");
}

TEST(Stop, AnswersTheConnectionsThatTheSystemHeldForItWhenTheStopCame) {
  const TempFolder folder;
  ServerProcess server({"--data", folder.Path().string()});
  const uint16_t port = PortOf(server.url);

  // They come in while it is frozen, so that the system holds them for it to take when it stops.
  server.Signal(SIGSTOP);
  const Crowd waiting(port, 300,
                      "GET /users/nobody/playerPrefs HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                      "Authorization: Bearer made-up\r\n\r\n");
  ASSERT_EQ(waiting.sent, 300);
  server.Signal(SIGTERM);
  server.Signal(SIGCONT);

  for (const auto& caller : waiting.callers) EXPECT_EQ(StatusOf(caller->ReadHeaders()), 401);
  EXPECT_TRUE(server.AwaitExit(30s));
}

}  // namespace
}  // namespace vm::cloud
