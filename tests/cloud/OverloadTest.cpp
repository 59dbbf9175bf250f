#include <gtest/gtest.h>

#include <chrono>
#include <future>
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

/// The hashes are made in processes of their own, so that the server's threads never wait while the memory
/// that each maps and unmaps again changes the server's map, and so many at once that the burst is hashed
/// whole, none of it turned away at the deadline.
TEST(Overload, ADownloadSentIntoTwoThousandSignInsIsAnsweredAtOnceAndEachSignInHashedWithinTwelveSeconds) {
  const TempFolder folder;
  const ServerProcess server({"--data", folder.Path().string()});
  HttpPlayer player(server.url, "/signup", "player@b.test", "127.0.0.2");
  ASSERT_EQ(player.Upload("kept"), 200);
  const long before = server.PeakKilobytes();

  const auto start = Clock::now();
  auto waited = std::async(std::launch::async, [&] {
    std::this_thread::sleep_until(start + 500ms);
    const auto asked = Clock::now();
    EXPECT_EQ(player.Download(), "kept");
    return Clock::now() - asked;
  });
  const Crowd guessers(PortOf(server.url), 2000, WrongSignIn(), 100);
  ASSERT_EQ(guessers.sent, 2000);
  EXPECT_LT(waited.get(), 1s);
  // Read one after the other, each answer had come by the time that it is read.
  int hashed = 0;
  for (const auto& guesser : guessers.callers) {
    const std::string answer = guesser->ReadHeaders(
        std::chrono::duration_cast<std::chrono::milliseconds>(start + 12s - Clock::now()));
    hashed += StatusOf(answer) == 401 ? 1 : 0;
  }
  EXPECT_EQ(hashed, 2000);
  EXPECT_LE(Clock::now() - start, 12s);
  // Not even two of the hashes' 19 MB were ever the server's.
  EXPECT_LT(server.PeakKilobytes() - before, 38 * 1024);
}

}  // namespace
}  // namespace vm::cloud
