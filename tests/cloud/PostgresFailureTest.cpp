#include <gmock/gmock.h>
#include <httplib.h>

#include <fstream>

#include "cloud/HttpServer.h"
#include "cloud/PostgresDatabase.h"
#include "platform/Device.h"
#include "support/HttpPlayer.h"
#include "support/ScratchDatabase.h"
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
  const std::string command = "env " + environment + " '" + program.string() + "' --port 0 --database '" +
                              address + "' >'" + (folder / "out").string() + "' 2>'" +
                              (folder / "err").string() + "'";
  const int status = std::system(command.c_str());
  const auto read = [&folder](const char* name) {
    std::ifstream in(folder / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  return {WEXITSTATUS(status), read("out"), read("err")};
}

TEST(PostgresFailures, AtTheStartAreOneLineAndAnExitWithoutThePassword) {
  const ScratchDatabase database;
  const std::string socket = database.Url().substr(database.Url().find("?host="));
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
    EXPECT_THAT(outcome.errors, testing::AllOf(testing::StartsWith("vellumark-cloud: "), HasSubstr(says),
                                               Not(HasSubstr(kPassword))));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
  }
}

TEST(PostgresFailures, WhileRunningAreABusyAnswerWithATimeToRetryUntilTheDatabaseIsBack) {
  const ScratchDatabase database;
  BackupService service(std::make_unique<PostgresDatabase>(database.Url()));
  const HttpServer server(service, {});
  HttpPlayer player(server.Url(), "/signup", "a@b.test");
  const std::string name = database.Name();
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

}  // namespace
}  // namespace vm::cloud
