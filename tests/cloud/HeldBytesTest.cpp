#include <gmock/gmock.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "cloud/HttpServer.h"
#include "support/Crowd.h"
#include "support/HttpPlayer.h"
#include "support/LoopbackSocket.h"
#include "support/ServerProcess.h"
#include "support/TestStore.h"

namespace vm::cloud {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

uint16_t Port(const std::string& url) {
  return static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
}

std::string Head(const std::string& method, const std::string& path, const std::string& token,
                 size_t length) {
  return method + " " + path + " HTTP/1.1\r\nHost: a\r\nAuthorization: Bearer " + token +
         "\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
}

std::string StatusLine(LoopbackSocket& socket, std::chrono::milliseconds patience = 60s) {
  const std::string answer = socket.ReadHeaders(patience);
  return answer.substr(0, answer.find("\r\n"));
}

TEST(HeldBytes, AnUploadIsJudgedByItsHeadersBeforeAByteOfItsBodyIsRead) {
  const TestStore store(StoreKind::SQLite);
  BackupService service(store.Open());
  const HttpServer server(service, {});
  HttpPlayer owner(server.Url(), "/signup", "owner@b.test"), other(server.Url(), "/signup", "other@b.test");
  struct Case {
    const char* what;
    std::string head;
    const char* status;
  };
  const Case cases[] = {
      {"no sign-in", Head("PUT", owner.path, "", 4'000'000), "HTTP/1.1 401 Unauthorized"},
      {"a sign-in that has no such token", Head("PUT", owner.path, "0ff1ce", 4'000'000),
       "HTTP/1.1 401 Unauthorized"},
      {"another's sign-in", Head("PUT", owner.path, other.token, 4'000'000), "HTTP/1.1 403 Forbidden"},
      {"nothing at the address", Head("PUT", "/users", owner.token, 1000), "HTTP/1.1 404 Not Found"},
      {"a sign-in larger than any", Head("POST", "/signin", "", 20'000), "HTTP/1.1 413 Payload Too Large"},
  };
  for (const Case& one : cases) {
    LoopbackSocket socket(Port(server.Url()));
    socket.Send(one.head);
    EXPECT_EQ(StatusLine(socket), one.status) << one.what;
  }
  // The owner's own upload waits for its body.
  const std::string record = R"({"data":"in two parts"})";
  LoopbackSocket socket(Port(server.Url()));
  socket.Send(Head("PUT", owner.path, owner.token, record.size()));
  EXPECT_EQ(StatusLine(socket, 500ms), "");
  socket.Send(record);
  EXPECT_EQ(StatusLine(socket), "HTTP/1.1 200 OK");
  EXPECT_EQ(owner.Download(), "in two parts");
}

TEST(HeldBytes, StrangersUploadsCostTheProcessNoMemory) {
  const TestStore store(StoreKind::SQLite);
  const ServerProcess server(store.ServerArguments());
  HttpPlayer player(server.url, "/signup", "a@b.test");
  const long before = server.ResidentKilobytes();
  // Each sends all but the last bytes of a body that the process would hold whole, were it read.
  const std::string part(3 * 1024 * 1024, 'x');
  std::vector<std::unique_ptr<LoopbackSocket>> strangers;
  for (uint32_t i = 1; i <= 100; ++i) {
    strangers.push_back(std::make_unique<LoopbackSocket>(Port(server.url), i));
    strangers.back()->Send(Head("PUT", player.path, "", kMaxBodyBytes - 100));
    strangers.back()->Send(part);
  }
  std::this_thread::sleep_for(2s);  // For the process to take in all that it would.
  EXPECT_LT(server.ResidentKilobytes() - before, 64 * 1024);
  EXPECT_EQ(player.Upload("kept"), 200);
}

TEST(HeldBytes, TheBodiesHeldAtOnceStayWithinTheirBudgetAndAnUploadBeyondItMayTryAgain) {
  const TestStore store(StoreKind::SQLite);
  BackupService service(store.Open());
  const HttpServer server(service, {.bodyBudget = 10 * 1024 * 1024});
  HttpPlayer player(server.Url(), "/signup", "a@b.test");
  const std::string large(kMaxBodyBytes - 100, 'x');
  std::vector<std::unique_ptr<LoopbackSocket>> holding;
  for (int i = 0; i < 2; ++i) {
    holding.push_back(std::make_unique<LoopbackSocket>(Port(server.Url())));
    holding.back()->Send(Head("PUT", player.path, player.token, kMaxBodyBytes) + "{");
  }
  std::this_thread::sleep_for(500ms);  // For both to be taken in.
  const auto refused = player.http.Put(player.path, nlohmann::json{{"data", large}}.dump(), kJson);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 503);
  EXPECT_EQ(refused->get_header_value("Retry-After"), "5");
  EXPECT_EQ(player.Upload("small enough"), 200);
  // Once a held body goes, its room is free again.
  holding.pop_back();
  int status = 0;
  for (const auto end = Clock::now() + 10s; status != 200 && Clock::now() < end;) {
    std::this_thread::sleep_for(100ms);
    status = player.Upload(large);
  }
  EXPECT_EQ(status, 200);
}

/// Downloads of the player's record, none of which reads its answer, from the sources in turn.
std::vector<std::unique_ptr<LoopbackSocket>> UnreadDownloads(const std::string& url, const HttpPlayer& player,
                                                             int count, std::vector<uint32_t> sources) {
  RaiseOwnFileLimit();
  std::vector<std::unique_ptr<LoopbackSocket>> downloads;
  for (int i = 0; i < count; ++i) {
    downloads.push_back(std::make_unique<LoopbackSocket>(Port(url), sources[i % sources.size()]));
    EXPECT_TRUE(downloads.back()->Send(Head("GET", player.path, player.token, 0)));
  }
  // Until each has been answered, but for what its client hasn't read.
  for (const auto end = Clock::now() + 60s; Clock::now() < end; std::this_thread::sleep_for(50ms)) {
    if (std::ranges::none_of(downloads, [](const auto& one) { return one->IsOpen(); })) break;
  }
  return downloads;
}

TEST(HeldBytes, DownloadsThatNobodyReadsHoldTheirRecordOnceAndKeepNobodyWaiting) {
  const TestStore store(StoreKind::SQLite);
  const ServerProcess server(store.ServerArguments());
  HttpPlayer owner(server.url, "/signup", "owner@b.test"), other(server.url, "/signup", "other@b.test");
  ASSERT_EQ(owner.Upload(std::string(kMaxBodyBytes - 100, 'r')), 200);
  ASSERT_EQ(other.Upload("small"), 200);
  const long before = server.ResidentKilobytes();
  // From four addresses, each under its cap.
  auto downloads = UnreadDownloads(server.url, owner, 500, {1, 2, 3, 4});
  EXPECT_LT(server.ResidentKilobytes() - before, 64 * 1024);
  EXPECT_EQ(other.Download(), "small");
  for (const auto& download : downloads) EXPECT_EQ(StatusLine(*download), "HTTP/1.1 200 OK");
}

TEST(HeldBytes, ADownloadBeyondTheBudgetMayTryAgain) {
  const TestStore store(StoreKind::SQLite);
  BackupService service(store.Open());
  const HttpServer server(service, {.bodyBudget = 10 * 1024 * 1024});
  const std::string large(kMaxBodyBytes - 100, 'x');
  HttpPlayer first(server.Url(), "/signup", "first@b.test"), second(server.Url(), "/signup", "second@b.test"),
      third(server.Url(), "/signup", "third@b.test");
  for (HttpPlayer* player : {&first, &second, &third}) ASSERT_EQ(player->Upload(large), 200);
  // Two records that downloads hold take 8 MB of the 10, however many downloads hold each.
  auto holding = UnreadDownloads(server.Url(), first, 20, {1});
  auto more = UnreadDownloads(server.Url(), second, 20, {2});
  const auto refused = third.http.Get(third.path);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 503);
  EXPECT_EQ(refused->get_header_value("Retry-After"), "5");
  EXPECT_EQ(first.Download(), large);
  // Once a held record goes, its room is free again.
  holding.clear();
  std::string downloaded;
  for (const auto end = Clock::now() + 10s; downloaded.empty() && Clock::now() < end;) {
    std::this_thread::sleep_for(100ms);
    downloaded = third.Download();
  }
  EXPECT_EQ(downloaded, large);
}

TEST(HeldBytes, ABodyThatComesTooSlowlyIsCutOffOnceItsGraceIsOver) {
  const TestStore store(StoreKind::SQLite);
  BackupService service(store.Open());
  constexpr auto kGrace = 3s;
  const HttpServer server(service, {.bodyGrace = kGrace});
  HttpPlayer player(server.Url(), "/signup", "a@b.test");
  // 100 bytes a second never fall silent, but are too slow; 10,000 are quick enough.
  const std::string record = nlohmann::json{{"data", std::string(40'000, 'q')}}.dump();
  LoopbackSocket slow(Port(server.Url())), quick(Port(server.Url()), 1);
  const auto opened = Clock::now();
  slow.Send(Head("PUT", player.path, player.token, record.size()));
  quick.Send(Head("PUT", player.path, player.token, record.size()));
  std::optional<Clock::duration> slowClosed;
  for (size_t sent = 0; sent < record.size(); sent += 1000) {
    quick.Send(record.substr(sent, 1000));
    for (int i = 0; i < 10 && !slowClosed; ++i) {
      if (!slow.Send(std::string(1, record[i])) || !slow.IsOpen()) slowClosed = Clock::now() - opened;
      std::this_thread::sleep_for(10ms);
    }
  }
  EXPECT_EQ(StatusLine(quick), "HTTP/1.1 200 OK");
  for (const auto end = Clock::now() + 20s; !slowClosed && Clock::now() < end;) {
    if (!slow.IsOpen()) slowClosed = Clock::now() - opened;
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_TRUE(slowClosed);
  EXPECT_GE(*slowClosed, kGrace);
  EXPECT_LT(*slowClosed, kGrace + 10s);  // Far sooner than the silence.
}

TEST(HeldBytes, AfterManyLargeDownloadsTheProcessGivesTheirMemoryBack) {
  const TestStore store(StoreKind::SQLite);
  const ServerProcess server(store.ServerArguments());
  HttpPlayer player(server.url, "/signup", "a@b.test");
  const std::string record(kMaxBodyBytes - 100, 'r');
  ASSERT_EQ(player.Upload(record), 200);
  ASSERT_EQ(player.Download().size(), record.size());
  const long before = server.ResidentKilobytes();
  std::atomic<int> whole = 0;
  {
    std::vector<std::jthread> downloaders;
    for (int i = 0; i < 60; ++i) {
      downloaders.emplace_back([&] {
        httplib::Client http(server.url);
        http.set_bearer_token_auth(player.token);
        http.set_read_timeout(120);
        for (int j = 0; j < 10; ++j) {
          const auto answer = http.Get(player.path);
          whole += answer && answer->status == 200 && answer->body.size() > record.size();
        }
      });
    }
  }
  EXPECT_EQ(whole, 600);
  std::this_thread::sleep_for(1s);  // For the last connections to close.
  EXPECT_LT(server.ResidentKilobytes() - before, 150 * 1024);
}

}  // namespace
}  // namespace vm::cloud
