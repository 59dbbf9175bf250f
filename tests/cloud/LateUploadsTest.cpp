#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "support/HttpPlayer.h"
#include "support/LoopbackSocket.h"
#include "support/ScratchDatabase.h"
#include "support/ServerProcess.h"

namespace vm::cloud {
namespace {

using nlohmann::json;
using testing::StartsWith;
using namespace std::chrono_literals;

constexpr int kSignIns = 1000;
constexpr int kSignInsPerAddress = 100;  // As many as one address may try in a minute.
constexpr auto kGameWaits = 1s;
constexpr auto kPatience = 60s;  // Only so that a broken service can't keep the test going.

/// Two processes of the service on one database, and a player who signed up through the second.
struct TwoProcesses {
  TwoProcesses() : a({"--database", database.Url()}), b({"--database", database.Url()}) {}

  const ScratchDatabase database;
  ServerProcess a, b;
  HttpPlayer player{b.url, "/signup", "a@b.test"};
};

uint16_t PortOf(const ServerProcess& server) {
  return static_cast<uint16_t>(std::stoi(server.url.substr(server.url.rfind(':') + 1)));
}

std::string Headers(const std::string& method, const std::string& path, const std::string& token,
                    size_t bodyBytes, const std::string& more = "") {
  return method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
         (token.empty() ? "" : "Authorization: Bearer " + token + "\r\n") + more +
         "Content-Length: " + std::to_string(bodyBytes) + "\r\n\r\n";
}

std::string Record(const std::string& data) { return json{{"data", data}}.dump(); }

/// Waits until that holds; false when it doesn't in time.
bool Await(const std::function<bool()>& holds) {
  const auto end = std::chrono::steady_clock::now() + kPatience;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

/// Whether the server at that port has read all that came in on the connection from this socket.
bool ServerHasRead(const LoopbackSocket& socket, uint16_t port) {
  const auto portOf = [](const std::string& address) {
    return std::stoi(address.substr(address.find(':') + 1), nullptr, 16);
  };
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);  // The heading.
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues;
    fields >> slot >> local >> remote >> state >> queues;
    if (portOf(local) == port && portOf(remote) == socket.LocalPort()) {
      return std::stoul(queues.substr(queues.find(':') + 1), nullptr, 16) == 0;
    }
  }
  return false;
}

TEST(LateUploadsOnePostgres, AnUploadThatAFrozenProcessHeldNeverReplacesOneStoredMeanwhile) {
  TwoProcesses service;
  HttpPlayer& player = service.player;
  ASSERT_EQ(player.Upload("v0"), 200);

  // Version 1 comes in whole at A, which then stops while it handles it: its statement is held up by a lock
  // of the test's until A is frozen, so that A has the upload and hasn't stored it.
  LoopbackSocket first(PortOf(service.a));
  const std::string body = Record("v1");
  first.Send(Headers("PUT", player.path, player.token, body.size(), "Expect: 100-continue\r\n"));
  ASSERT_THAT(first.ReadHeaders(kPatience), StartsWith("HTTP/1.1 100"));
  const OwnConnection own(service.database);
  own.Run("BEGIN; LOCK TABLE tokens IN ACCESS EXCLUSIVE MODE");
  first.Send(body);
  ASSERT_TRUE(Await([&] { return !own.ServiceBackends(true).empty(); }));
  service.a.Signal(SIGSTOP);
  own.Run("COMMIT");

  // Version 2 goes through B, which stores it and says so; then A goes on.
  EXPECT_EQ(player.Upload("v2"), 200);
  service.a.Signal(SIGCONT);
  EXPECT_THAT(first.ReadHeaders(kPatience), StartsWith("HTTP/1.1 200"));
  EXPECT_EQ(player.Download(), "v2");
}

TEST(LateUploadsOnePostgres, AnUploadQueuedBehindSignInsNeverReplacesOneStoredMeanwhile) {
  // A connection for each sign-in.
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);

  TwoProcesses service;
  HttpPlayer& player = service.player;
  ASSERT_EQ(player.Upload("v0"), 200);

  // Wrong sign-ins, each to an account of its own, from as many addresses as let every one be hashed.
  std::vector<std::unique_ptr<LoopbackSocket>> signIns;
  for (int i = 0; i < kSignIns; ++i) {
    signIns.push_back(std::make_unique<LoopbackSocket>(PortOf(service.a), 1000 + i / kSignInsPerAddress));
    const std::string body = json{{"email", std::to_string(i) + "@b.test"}, {"password", "guess"}}.dump();
    ASSERT_TRUE(signIns.back()->Send(Headers("POST", "/signin", "", body.size()) + body)) << i;
  }
  // Version 1 comes in whole at A behind them, version 2 goes through B and is stored meanwhile.
  LoopbackSocket first(PortOf(service.a));
  const std::string body = Record("v1");
  ASSERT_TRUE(first.Send(Headers("PUT", player.path, player.token, body.size()) + body));
  ASSERT_TRUE(Await([&] { return ServerHasRead(first, PortOf(service.a)); }));
  // The game waits a while for an answer before it sends the next version elsewhere, and A's threads, busy
  // with the sign-ins, take in what the system has read for them within that while.
  std::this_thread::sleep_for(kGameWaits);
  EXPECT_EQ(player.Upload("v2"), 200);

  // Answered as if stored and replaced at once, or as too late to start; never written.
  EXPECT_THAT(first.ReadHeaders(kPatience),
              testing::AnyOf(StartsWith("HTTP/1.1 200"), StartsWith("HTTP/1.1 503")));
  EXPECT_EQ(player.Download(), "v2");
}

}  // namespace
}  // namespace vm::cloud
