#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/Crowd.h"
#include "support/HttpPlayer.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

namespace vm::cloud {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// A guess at a player's password, which the server must hash to refuse.
std::string WrongSignIn() {
  return JsonRequest("POST", "/signin", {{"email", "player@b.test"}, {"password", "guess"}});
}

TEST(Overload, APlayersDownloadOvertakesFourHundredWrongSignIns) {
  const TempFolder folder;
  const ServerProcess server({"--data", folder.Path().string()});
  HttpPlayer player(server.url, "/signup", "player@b.test", "127.0.0.2");
  ASSERT_EQ(player.Upload("kept"), 200);

  const Crowd guessers(PortOf(server.url), 400, WrongSignIn(), 100);
  ASSERT_EQ(guessers.sent, 400);
  std::this_thread::sleep_for(200ms);  // So that they are all in, waiting for a hash.
  const auto asked = Clock::now();
  EXPECT_EQ(player.Download(), "kept");
  EXPECT_LT(Clock::now() - asked, 1s);
  // The download didn't merely come after them.
  EXPECT_LT(guessers.Answered(), 400);

  for (const auto& guesser : guessers.callers) EXPECT_EQ(StatusOf(guesser->ReadHeaders()), 401);
}

TEST(Overload, TwoThousandSignInsAtOnceAreEachAnsweredWithinFifteenSeconds) {
  const TempFolder folder;
  const ServerProcess server({"--data", folder.Path().string()});
  HttpPlayer player(server.url, "/signup", "player@b.test", "127.0.0.2");

  const auto start = Clock::now();
  const Crowd guessers(PortOf(server.url), 2000, WrongSignIn(), 100);
  ASSERT_EQ(guessers.sent, 2000);
  // Read one after the other, each answer had come by the time that it is read.
  for (const auto& guesser : guessers.callers) {
    const std::string answer = guesser->ReadHeaders(
        std::chrono::duration_cast<std::chrono::milliseconds>(start + 15s - Clock::now()));
    const int status = StatusOf(answer);
    ASSERT_TRUE(status == 401 || status == 503) << answer;
    EXPECT_EQ(status == 503, answer.find("\r\nRetry-After: ") != std::string::npos) << answer;
  }
  EXPECT_LE(Clock::now() - start, 15s);
}

}  // namespace
}  // namespace vm::cloud
