#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "cloud/Protocol.h"
#include "support/HttpPlayer.h"
#include "support/ScratchDatabase.h"
#include "support/ServerProcess.h"

namespace vm::cloud {
namespace {

using nlohmann::json;

constexpr int kServers = 4;
constexpr int kClients = 64;
constexpr int kUploads = 6;
constexpr int kUploadsAfterRestart = 2;
constexpr int kMostUploads = 10'000;  // Only so that a broken service can't keep the test going.
constexpr int kTries = 100;

/// Processes that serve one database, any of which may be down for a moment.
struct Farm {
  explicit Farm(const ScratchDatabase& database) : arguments{"--database", database.Url()} {
    for (int i = 0; i < kServers; ++i) servers.push_back(std::make_unique<ServerProcess>(arguments));
    for (const auto& server : servers) urls.push_back(server->url);
  }

  void Restart(int index) {
    servers[index]->Kill();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const int port = std::stoi(urls[index].substr(urls[index].rfind(':') + 1));
    servers[index] = std::make_unique<ServerProcess>(arguments, port);
  }

  const std::vector<std::string> arguments;
  std::vector<std::unique_ptr<ServerProcess>> servers;
  std::vector<std::string> urls;
};

/// A player whose calls go to the next process whenever one fails to answer or is busy.
class Client {
 public:
  Client(const Farm& farm, int index, int firstServer)
      : farm(farm),
        index(index),
        firstServer(firstServer),
        email(std::to_string(index) + "@b.test"),
        address("127.0.1." + std::to_string(index + 1)) {}

  /// Sends a request until some process answers it for good, and gives that answer.
  std::optional<httplib::Response> Send(const std::function<httplib::Result(httplib::Client&)>& request) {
    for (int attempt = 0; attempt < kTries; ++attempt) {
      httplib::Client http(farm.urls[(firstServer + attempt) % kServers]);
      ComeFrom(http,
               address);  // Each player from an address of its own, as one network signs up only so many.
      http.set_read_timeout(60);
      if (!token.empty()) http.set_bearer_token_auth(token);
      auto answer = request(http);
      if (answer && answer->status != 503) return *answer;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ADD_FAILURE() << email << " found no process to answer";
    return std::nullopt;
  }

  /// Signs up, or in where an answer that was lost had made the account already.
  void Enter() {
    const std::string body = json{{"email", email}, {"password", "secret"}}.dump();
    auto answer = Send([&](httplib::Client& http) { return http.Post("/signup", body, kJson); });
    if (answer && answer->status == 409) {
      answer = Send([&](httplib::Client& http) { return http.Post("/signin", body, kJson); });
    }
    ASSERT_TRUE(answer && answer->status == 200) << email;
    const json user = json::parse(answer->body);
    token = user["token"];
    path = RecordPath(user["uid"]);
  }

  bool Upload(const std::string& data) {
    const std::string body = json{{"data", data}}.dump();
    const auto answer = Send([&](httplib::Client& http) { return http.Put(path, body, kJson); });
    return answer && answer->status == 200;
  }

  std::string Download() {
    const auto answer = Send([&](httplib::Client& http) { return http.Get(path); });
    return answer && answer->status == 200 ? json::parse(answer->body).value("data", "") : "";
  }

  std::string Data(int upload) const {
    return email + " " + std::to_string(upload) + std::string(3000 + index * 10, 'a' + upload % 26);
  }

 private:
  const Farm& farm;
  const int index;
  const int firstServer;
  const std::string email;
  const std::string address;
  std::string token;
  std::string path;
};

TEST(ManyServersOnePostgres, EveryAcknowledgedUploadOutlivesAKilledProcessWholeAndUnmixed) {
  const ScratchDatabase database;
  Farm farm(database);
  std::atomic<int> attempted = 0, acknowledged = 0;
  std::atomic<bool> restarted = false;
  std::vector<std::string> kept(kClients);
  {
    std::vector<std::jthread> clients;
    for (int index = 0; index < kClients; ++index) {
      clients.emplace_back([&, index] {
        Client client(farm, index, index);
        client.Enter();
        // Uploading goes on through the kill, until the killed process is back and has taken uploads too.
        int afterRestart = 0;
        for (int upload = 0;
             upload < kUploads || (afterRestart < kUploadsAfterRestart && upload < kMostUploads); ++upload) {
          const bool late = restarted;
          ++attempted;
          if (!client.Upload(client.Data(upload))) continue;
          kept[index] = client.Data(upload);
          ++acknowledged;
          afterRestart += late;
          EXPECT_EQ(client.Download(), kept[index]);
        }
        EXPECT_GE(afterRestart, kUploadsAfterRestart) << index;
      });
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (acknowledged < kClients && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    farm.Restart(0);  // While the others are still uploading.
    restarted = true;
  }
  EXPECT_EQ(acknowledged, attempted);

  // Signed in anew, through another process, each finds what it last stored.
  std::vector<std::jthread> checks;
  for (int index = 0; index < kClients; ++index) {
    checks.emplace_back([&, index] {
      Client again(farm, index, index + 1);
      again.Enter();
      EXPECT_EQ(again.Download(), kept[index]);
    });
  }
}

}  // namespace
}  // namespace vm::cloud
