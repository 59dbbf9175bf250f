#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "cloud/HashingProcesses.h"
#include "platform/Device.h"
#include "support/Children.h"
#include "support/HttpPlayer.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

namespace vm::cloud {
namespace {

using namespace std::chrono_literals;

// A hash that the service stored before its hashes moved into processes of their own, and its password.
constexpr char kStoredHash[] =
    "$argon2id$v=19$m=19456,t=2,p=1$zhNGg3tdPAigx8hJbm7DMA$2FOyGyHmQqQZpbP7kXdf0lnvGR1/ah9AeN5nh6sKGuM";
constexpr char kStoredPassword[] = "stored before 1.0";

std::string ServerProgram() {
  return (Device::AssetFolder().parent_path() / "bin" / "vellumark-cloud").string();
}

/// Whether the process has ended, whether or not anyone has waited for it yet.
bool Ended(pid_t process) {
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  std::string line;
  return !std::getline(stat, line) || line.substr(line.rfind(')') + 2, 1) == "Z";
}

bool AllEnd(const std::vector<pid_t>& processes, std::chrono::milliseconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  while (!std::ranges::all_of(processes, Ended)) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

TEST(Hashing, HashesStoredBeforeAndMadeNowMatchTheirOwnPasswordsOnlyWhereverTheyAreChecked) {
  HashingProcesses processes(ServerProgram(), 2);
  const std::unique_ptr<Hashing> here = HashingHere(1);
  const std::string withNul("nul\0inside", 10);
  const std::string madeThere = processes.Hash("made now"), madeHere = here->Hash("made now");
  const std::string madeWithNul = processes.Hash(withNul);
  EXPECT_NE(madeThere, madeHere);  // Each with a salt of its own.
  struct Case {
    std::string hash, password;
    bool matches;
  };
  const std::vector<Case> cases = {
      {kStoredHash, kStoredPassword, true}, {kStoredHash, "stored before 1.1", false},
      {madeThere, "made now", true},        {madeHere, "made now", true},
      {madeThere, "made now ", false},      {madeWithNul, withNul, true},
      {madeWithNul, "nul", false},          {"not a hash", "made now", false}};
  for (const Case& row : cases) {
    for (Hashing* hashing : {static_cast<Hashing*>(&processes), here.get()}) {
      EXPECT_EQ(hashing->Matches(row.hash, row.password), row.matches) << row.hash << " " << row.password;
    }
  }
}

TEST(Hashing, AProcessThatEndsIsReplacedBeforeItsQuestionIsAnsweredAndAllEndWithThem) {
  auto processes = std::make_unique<HashingProcesses>(ServerProgram(), 2);
  const std::vector<pid_t> first = ChildrenOf(getpid());
  ASSERT_EQ(first.size(), 2u);
  for (const pid_t process : first) kill(process, SIGKILL);
  ASSERT_TRUE(AllEnd(first, 5s));
  // Each place in turn meets its process gone.
  EXPECT_TRUE(processes->Matches(kStoredHash, kStoredPassword));
  EXPECT_FALSE(processes->Matches(kStoredHash, "guess"));
  const std::vector<pid_t> second = ChildrenOf(getpid());
  EXPECT_EQ(second.size(), 2u);
  for (const pid_t process : second) EXPECT_EQ(std::ranges::count(first, process), 0) << process;

  processes.reset();
  EXPECT_TRUE(ChildrenOf(getpid()).empty());
}

/// A server whose hashing processes were killed signs its player in all the same, and they end with it,
/// however it ends.
TEST(Hashing, TheServersHashingProcessesComeBackWhenKilledAndEndWithIt) {
  for (const int signal : {SIGTERM, SIGKILL}) {
    const TempFolder folder;
    ServerProcess server({"--data", folder.Path().string()});
    const HttpPlayer signedUp(server.url, "/signup", "player@b.test");
    const std::vector<pid_t> first = server.Children();
    ASSERT_FALSE(first.empty());
    for (const pid_t process : first) kill(process, SIGKILL);
    ASSERT_TRUE(AllEnd(first, 5s));

    const HttpPlayer player(server.url, "/signin", "player@b.test");
    EXPECT_FALSE(player.token.empty()) << "signal " << signal;
    const std::vector<pid_t> second = server.Children();
    EXPECT_FALSE(second.empty());
    server.Signal(signal);
    EXPECT_TRUE(server.AwaitExit(30s));
    EXPECT_TRUE(AllEnd(second, 5s)) << "signal " << signal;
  }
}

}  // namespace
}  // namespace vm::cloud
