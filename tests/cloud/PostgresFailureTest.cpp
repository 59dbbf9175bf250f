/*
 * Puts the service in front of a PostgreSQL that refuses it, cuts it off, only reads or stops
 * answering, and checks what the caller gets: at the start one line of error and an exit status,
 * while running a 503 with a time to retry. Faults are made in scratch databases. Where the
 * service is already running, the fault is then lifted, and the same server must store uploads
 * again without a restart.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include "cloud/HttpServer.h"
#include "cloud/PostgresDatabase.h"
#include "platform/Device.h"
#include "support/HttpPlayer.h"
#include "support/ScratchDatabase.h"
#include "support/ServedDatabase.h"
#include "support/TempFolder.h"

namespace vm::cloud {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kPassword[] = "wrong-horse-battery";

struct Outcome {
  int status = 0;
  std::string output;
  std::string errors;
};

/// Runs the server program to its end, which it reaches only when it can't start.
Outcome RunServer(const std::string& environment, const std::string& address) {
  const TempFolder folder;
  const auto program = Device::AssetFolder().parent_path() / "bin" / "vellumark-cloud";
  // The environment stays unquoted so that the shell splits it into the assignments that env
  // takes. The address is quoted, as its ? and [ would otherwise be shell patterns, and so it
  // can't hold a single quote itself.
  const std::string command = "env " + environment + " '" + program.string() + "' --port 0 --database '" +
                              address + "' >'" + (folder / "out").string() + "' 2>'" +
                              (folder / "err").string() + "'";
  const int status = std::system(command.c_str());
  const auto read = [&folder](const char* name) {
    std::ifstream in(folder / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // What system returns is a wait status and not the exit code: on Linux an exit with 2 comes back
  // as 512, from which WEXITSTATUS takes the 2.
  return {WEXITSTATUS(status), read("out"), read("err")};
}

TEST(PostgresFailures, AtTheStartAreOneLineAndAnExitWithoutThePassword) {
  const ScratchDatabase database;
  // Everything from "?host=" on, so that the addresses put together below reach the same cluster
  // with another database or with a password. In an address without that text, find gives npos and
  // substr throws.
  const std::string socket = database.Url().substr(database.Url().find("?host="));
  // An address that is well formed but opens no database ends in status 1, one that is turned down
  // as written in status 2.
  const struct {
    std::string environment;
    std::string address;
    int status;
    const char* says;
  } cases[] = {
      {"", "postgresql://vellumark@/absent" + socket, 1, "database \"absent\" does not exist"},
      {"", "postgresql://vellumark@/absent?host=/nonexistent", 1, "can't open the database"},
      {"PGPASSFILE=/dev/null PGPASSWORD=" + std::string(kPassword), database.Url(), 1,
       "password authentication failed"},
      {"", "postgresql://vellumark:" + std::string(kPassword) + "@/" + database.Name() + socket, 2,
       "must not hold the password"},
      {"", "postgresql://[nonsense", 2, "not one that PostgreSQL reads"},
  };
  for (const auto& [environment, address, status, says] : cases) {
    const Outcome outcome = RunServer(environment, address);
    EXPECT_EQ(outcome.status, status) << address;
    EXPECT_EQ(outcome.output, "");
    // The password is really handed over in two of the cases, once in the environment and once in
    // the address; in the others its absence proves nothing.
    EXPECT_THAT(outcome.errors, testing::AllOf(testing::StartsWith("vellumark-cloud: "), HasSubstr(says),
                                               Not(HasSubstr(kPassword))));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
  }
}

TEST(PostgresFailures, WhileRunningAreABusyAnswerWithATimeToRetryUntilTheDatabaseIsBack) {
  const ScratchDatabase database;
  const ServedDatabase server(database);
  HttpPlayer player(server.Url(), "/signup", "a@b.test");
  const std::string name = database.Name();
  // New connections are forbidden before the open ones are ended; the other way round, the service
  // could reconnect between the two statements.
  database.Run("ALTER DATABASE " + name + " ALLOW_CONNECTIONS false", false);
  database.Run("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '" + name + "'",
               false);

  for (int attempt = 0; attempt < 2; ++attempt) {
    const auto answer = player.http.Put(player.path, R"({"data":"x"})", kJson);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 503);
    EXPECT_EQ(answer->get_header_value("Retry-After"), "5");
    EXPECT_EQ(answer->body, R"({"error":"The server is busy. Try again in a moment."})");
  }
  database.Run("ALTER DATABASE " + name + " ALLOW_CONNECTIONS true", false);
  EXPECT_EQ(player.Upload("x"), 200);
  EXPECT_EQ(player.Download(), "x");
}

/// Ends the service's sessions with this database, as a failover does; those that it opens next take the
/// database's settings.
void EndServiceSessions(const ScratchDatabase& database) {
  // Sessions under other application names are spared, unlike in the test above, which ends all
  // that the database has.
  database.Run("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '" + database.Name() +
                   "' AND application_name = 'vellumark-cloud'",
               false);
}

TEST(PostgresFailures, ADatabaseThatOnlyReadsIsABusyAnswerToWritesUntilItWritesAgain) {
  const ScratchDatabase database;
  const ServedDatabase server(database);
  HttpPlayer player(server.Url(), "/signup", "a@b.test");
  ASSERT_EQ(player.Upload("before"), 200);
  // As a standby is. The setting is the test database's own, and is dropped with it whatever the outcome.
  const auto readOnly = [&database](const char* on) {
    // The setting has to come first: a session opened before it changes would keep the old value.
    database.Run("ALTER DATABASE " + database.Name() + " SET default_transaction_read_only = " + on, false);
    EndServiceSessions(database);
  };
  const std::function<httplib::Result()> writes[] = {
      [&] { return player.http.Put(player.path, R"({"data":"while read-only"})", kJson); },
      [&] { return player.http.Post("/signup", R"({"email":"c@b.test","password":"secret"})", kJson); },
      [&] { return player.http.Post("/signin", R"({"email":"a@b.test","password":"secret"})", kJson); },
  };

  readOnly("on");
  for (const auto& write : writes) {
    const auto answer = write();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 503) << answer->body;
    EXPECT_EQ(answer->get_header_value("Retry-After"), "5");
  }
  // Reading goes on meanwhile, and the refused upload has changed nothing.
  EXPECT_EQ(player.Download(), "before");

  readOnly("off");
  for (const auto& write : writes) {
    const auto answer = write();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200) << answer->body;
  }
  EXPECT_EQ(player.Download(), "while read-only");
}

/// Stops or starts the service's own connections to this database, as a server that hangs would; those of
/// the tests that share the cluster are left alone.
void SignalServerConnections(const OwnConnection& own, int signal) {
  // The numbers are process IDs of the database's backends, so the cluster must run on this
  // machine under a user whose processes the tests may signal.
  for (const std::string& process : own.ServiceBackends()) kill(std::stoi(process), signal);
}

/// A database that keeps its connections open and stops answering on them.
struct Stall {
  const char* name;
  // Both are given the same connection, because only the session that took a lock can roll it
  // back.
  std::function<void(const OwnConnection&)> begin, end;
};

TEST(PostgresFailures, ADatabaseThatStopsAnsweringIsABusyAnswerNotAnEndlessWait) {
  const Stall stalls[] = {
      {"a lock on the records",
       [](const OwnConnection& own) { own.Run("BEGIN; LOCK TABLE records IN ACCESS EXCLUSIVE MODE"); },
       [](const OwnConnection& own) { own.Run("ROLLBACK"); }},
      {"a server that hangs", [](const OwnConnection& own) { SignalServerConnections(own, SIGSTOP); },
       [](const OwnConnection& own) { SignalServerConnections(own, SIGCONT); }},
  };
  for (const Stall& stall : stalls) {
    SCOPED_TRACE(stall.name);
    const ScratchDatabase database;
    BackupService service(
        std::make_unique<PostgresDatabase>(database.Url(), 2, std::chrono::milliseconds(500)));
    const HttpServer server(service, {});
    std::vector<std::unique_ptr<HttpPlayer>> players;
    for (int i = 0; i < 6; ++i) {
      players.push_back(std::make_unique<HttpPlayer>(server.Url(), "/signup", std::to_string(i) + "@b.test"));
      // A client that gets nothing for 30 seconds gives up and leaves status 0 in its entry below,
      // so an endless wait fails the test instead of hanging it.
      players.back()->http.set_read_timeout(30);
    }
    std::vector<std::pair<int, std::string>> answers(players.size());  // Status and Retry-After.
    {
      const OwnConnection own(database);
      stall.begin(own);
      // Owns nothing; its deleter ends the stall. Locals are destroyed in reverse order, so the
      // uploads are joined while the stall still lasts, then it ends, and only then does the
      // connection that it needs close. An early exit from the block ends it too.
      const std::unique_ptr<const Stall, std::function<void(const Stall*)>> ended(
          &stall, [&own](const Stall* stall) { stall->end(own); });
      std::vector<std::jthread> uploads;
      for (size_t i = 0; i < players.size(); ++i) {
        uploads.emplace_back([&, i] {
          const auto answer = players[i]->http.Put(players[i]->path, R"({"data":"x"})", kJson);
          // Each thread writes just its own element and the vector keeps its size, so no lock is
          // needed; the joins come before the reading.
          if (answer) answers[i] = {answer->status, answer->get_header_value("Retry-After")};
        });
      }
    }
    for (const auto& [status, retryAfter] : answers) {
      // A 200 is allowed because SIGSTOP reaches only the backends that exist when it is sent: an
      // upload over a connection opened later may be stored.
      EXPECT_TRUE(status == 200 || (status == 503 && retryAfter == "5")) << status;
    }
    // At least one upload must have felt the stall, or the test would show nothing.
    EXPECT_THAT(answers, testing::Contains(std::pair<int, std::string>(503, "5")));
    for (const auto& player : players) {
      EXPECT_EQ(player->Upload("after"), 200);
      EXPECT_EQ(player->Download(), "after");
    }
  }
}

}  // namespace
}  // namespace vm::cloud
