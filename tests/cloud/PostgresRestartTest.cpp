#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <functional>
#include <thread>

#include "cloud/HttpServer.h"
#include "cloud/PostgresDatabase.h"
#include "support/HttpPlayer.h"
#include "support/ScratchDatabase.h"
#include "support/ServedDatabase.h"

namespace vm::cloud {
namespace {

using testing::Each;

constexpr auto kLongestWait = std::chrono::seconds(30);

/// Asks until the answer is yes, or for kLongestWait; the last answer.
bool Eventually(const std::function<bool()>& yes) {
  const auto end = std::chrono::steady_clock::now() + kLongestWait;
  for (;;) {
    if (yes()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

/// Tables locked by a transaction of the test's own until this goes: a statement that reaches them waits
/// there, on its connection.
class LockedTables {
 public:
  LockedTables(const ScratchDatabase& database, const std::string& tables) : own(database) {
    own.Run("BEGIN; LOCK TABLE " + tables + " IN ACCESS EXCLUSIVE MODE");
  }
  ~LockedTables() { own.Run("ROLLBACK"); }
  LockedTables(const LockedTables&) = delete;
  LockedTables& operator=(const LockedTables&) = delete;

 private:
  const OwnConnection own;
};

int StatusOf(const httplib::Result& answer) { return answer ? answer->status : 0; }

/// Signs up or in with a client of its own.
int Enter(const std::string& url, const char* door, const std::string& email) {
  httplib::Client http(url);
  http.set_read_timeout(60);
  return StatusOf(http.Post(door, R"({"email":")" + email + R"(","password":"secret"})", kJson));
}

/// Sends the requests at once, each on a connection of its own: they wait at the locked tables until all of
/// them hold one. Their statuses.
std::vector<int> AllAtOnce(const ScratchDatabase& database,
                           const std::vector<std::function<int()>>& requests) {
  std::vector<int> statuses(requests.size());
  {
    std::vector<std::jthread> threads;
    const LockedTables locked(database, "accounts, tokens, records, failures");
    for (size_t i = 0; i < requests.size(); ++i) {
      threads.emplace_back([&, i] { statuses[i] = requests[i](); });
    }
    const OwnConnection watcher(database);  // Outside the lock's transaction, which sees one moment only.
    EXPECT_TRUE(Eventually([&] { return watcher.ServiceBackends(true).size() == requests.size(); }))
        << "Not every request reached the database.";
  }  // The tables are free again, and then every request is answered.
  return statuses;
}

TEST(PostgresRestarts, EveryConnectionOfAFullPoolServesItsNextRequestOnceTheDatabaseIsBack) {
  const ScratchCluster cluster;
  const ScratchDatabase database(cluster.Folder());
  const ServedDatabase server(database);
  constexpr size_t kPlayers = PostgresDatabase::kConnections;
  std::vector<std::unique_ptr<HttpPlayer>> players;
  for (size_t i = 0; i < kPlayers; ++i) {
    players.push_back(std::make_unique<HttpPlayer>(server.Url(), "/signup", std::to_string(i) + "@b.test"));
    ASSERT_EQ(players.back()->Upload("first"), 200);
  }
  std::atomic<int> newcomers = 0;
  const std::function<int(size_t)> kinds[] = {
      [&](size_t) { return Enter(server.Url(), "/signup", "new" + std::to_string(newcomers++) + "@b.test"); },
      [&](size_t i) { return Enter(server.Url(), "/signin", std::to_string(i) + "@b.test"); },
      [&](size_t i) { return players[i]->Upload("again"); },
      [&](size_t i) { return StatusOf(players[i]->http.Get(players[i]->path)); },
  };
  // Two of each: a sign-up or a sign-in waits at the locked tables holding one of the service's four turns to
  // hash.
  std::vector<std::function<int()>> everyKind;
  for (size_t i = 0; i < kPlayers; ++i)
    everyKind.emplace_back([&, i] { return kinds[i % std::size(kinds)](i); });

  EXPECT_THAT(AllAtOnce(database, everyKind), Each(200));
  EXPECT_EQ(OwnConnection(database).ServiceBackends().size(), kPlayers);  // The whole pool is open.

  ASSERT_TRUE(cluster.Do("restart"));
  EXPECT_THAT(AllAtOnce(database, everyKind), Each(200));

  ASSERT_TRUE(cluster.Do("halt"));
  const auto whileDown = players[0]->http.Get(players[0]->path);
  ASSERT_TRUE(whileDown);
  EXPECT_EQ(whileDown->status, 503);
  EXPECT_EQ(whileDown->get_header_value("Retry-After"), "5");
  ASSERT_TRUE(cluster.Do("resume"));
  EXPECT_THAT(AllAtOnce(database, everyKind), Each(200));
  for (size_t i = 0; i < kPlayers; ++i) {
    EXPECT_EQ(players[i]->Download(), i % std::size(kinds) == 2 ? "again" : "first");
  }
}

/// A statement on its way when its connection is cut: it waits at a locked table until then.
struct Cut {
  const char* name;
  const char* table;
  std::function<int(HttpPlayer&)> request;
  int status;
};

TEST(PostgresRestarts, AStatementCutOffOnItsWayIsSentAgainOnlyWhereThatDoesNoHarm) {
  const ScratchDatabase database;
  const ServedDatabase server(database);
  HttpPlayer player(server.Url(), "/signup", "a@b.test");
  ASSERT_EQ(player.Upload("first"), 200);
  const Cut cuts[] = {
      {"a download", "records", [](HttpPlayer& player) { return StatusOf(player.http.Get(player.path)); },
       200},
      {"an upload", "records", [](HttpPlayer& player) { return player.Upload("again"); }, 200},
      {"a sign-in, as it drops expired tokens", "tokens",
       [&](HttpPlayer&) { return Enter(server.Url(), "/signin", "a@b.test"); }, 200},
      {"a sign-up", "accounts", [&](HttpPlayer&) { return Enter(server.Url(), "/signup", "c@b.test"); }, 503},
      {"a sign-in, as it counts the attempt", "failures",
       [&](HttpPlayer&) { return Enter(server.Url(), "/signin", "a@b.test"); }, 503},
  };
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.name);
    std::atomic<int> status = 0;
    {
      std::jthread request;
      const LockedTables locked(database, cut.table);
      request = std::jthread([&] { status = cut.request(player); });
      const OwnConnection watcher(database);
      std::vector<std::string> waiting;
      EXPECT_TRUE(Eventually([&] { return !(waiting = watcher.ServiceBackends(true)).empty(); }));
      for (const std::string& process : waiting) watcher.Run("SELECT pg_terminate_backend(" + process + ")");
      // Either the answer comes, or the statement waits again on a new connection.
      EXPECT_TRUE(Eventually([&] {
        const std::vector<std::string> now = watcher.ServiceBackends(true);
        return status != 0 || (!now.empty() && now != waiting);
      }));
    }
    EXPECT_EQ(status, cut.status);
    // What was cut off didn't happen, or happened once.
    EXPECT_EQ(cut.request(player), 200);
  }
  EXPECT_EQ(player.Download(), "again");
}

}  // namespace
}  // namespace vm::cloud
