#include "cloud/HttpServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "platform/Device.h"
#include "support/TempFolder.h"

namespace vm::cloud {
namespace {

using nlohmann::json;

constexpr char kJson[] = "application/json";

/// A signed-in client that speaks plain HTTP.
struct Player {
  Player(const std::string& url, const std::string& door, const std::string& email) : http(url) {
    http.set_read_timeout(120);  // Sign-ups queue for hashing, and on a busy machine outlast the default.
    const auto answer = http.Post(door, json{{"email", email}, {"password", "secret"}}.dump(), kJson);
    EXPECT_TRUE(answer) << httplib::to_string(answer.error());
    const json user = json::parse(answer ? answer->body : "{}");
    path = RecordPath(user.value("uid", ""));
    http.set_bearer_token_auth(user.value("token", ""));
  }

  int Upload(const std::string& data) {
    const auto answer = http.Put(path, json{{"data", data}}.dump(), kJson);
    return answer ? answer->status : 0;
  }

  std::string Download() {
    const auto answer = http.Get(path);
    return answer ? json::parse(answer->body).value("data", "") : "";
  }

  httplib::Client http;
  std::string path;
};

/// The real server program, killed without warning when this goes.
class ServerProcess {
 public:
  explicit ServerProcess(const std::filesystem::path& data) {
    const auto program = Device::AssetFolder().parent_path() / "bin" / "vellumark-cloud";
    const std::string command =
        "echo $$; exec '" + program.string() + "' --port 0 --data '" + data.string() + "'";
    output = popen(command.c_str(), "r");
    char address[100] = "";
    EXPECT_EQ(fscanf(output, "%d Listening on %99s", &process, address), 2);
    url = address;
  }

  ~ServerProcess() {
    if (process > 0) kill(process, SIGKILL);
    pclose(output);
  }

  std::string url;

 private:
  FILE* output = nullptr;
  pid_t process = 0;
};

TEST(HttpServerTest, AnAcknowledgedUploadSurvivesAKill) {
  const TempFolder folder;
  {
    const ServerProcess server(folder.Path());
    ASSERT_EQ(Player(server.url, "/signup", "a@b.test").Upload("kept"), 200);
  }
  const ServerProcess server(folder.Path());
  EXPECT_EQ(Player(server.url, "/signin", "a@b.test").Download(), "kept");
}

TEST(HttpServerTest, ThirtyTwoClientsKeepTheirOwnRecords) {
  const TempFolder folder;
  BackupService service(folder.Path());
  const HttpServer server(service, {});
  std::vector<std::jthread> clients;
  for (int client = 0; client < 32; ++client) {
    clients.emplace_back([&server, name = std::to_string(client)] {
      Player player(server.Url(), "/signup", name + "@b.test");
      for (char round = 'a'; round < 'f'; ++round) {
        const std::string data = name + std::string(5000, round);
        EXPECT_EQ(player.Upload(data), 200);
        EXPECT_EQ(player.Download(), data);
      }
    });
  }
}

TEST(HttpServerTest, RefusesOversizedBodiesHoweverTheyArePackedAndATakenPort) {
  const TempFolder folder;
  BackupService service(folder.Path());
  const HttpServer server(service, {});
  Player player(server.Url(), "/signup", "a@b.test");
  EXPECT_EQ(player.Upload(std::string(kMaxBodyBytes - 20, 'x')), 200);
  for (const bool compressed : {false, true}) {
    player.http.set_compress(compressed);
    EXPECT_EQ(player.Upload(std::string(kMaxBodyBytes, 'x')), 413);
  }
  const int port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
  EXPECT_THROW(HttpServer(service, {.port = port}), std::runtime_error);
}

}  // namespace
}  // namespace vm::cloud
