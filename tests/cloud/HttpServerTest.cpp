#include "cloud/HttpServer.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "support/Certificate.h"
#include "support/HttpPlayer.h"
#include "support/LoopbackSocket.h"
#include "support/ServerProcess.h"
#include "support/TestStore.h"

namespace vm::cloud {
namespace {

using HttpServerTest = testing::TestWithParam<StoreKind>;
INSTANTIATE_TEST_SUITE_P(Stores, HttpServerTest, testing::ValuesIn(kStoreKinds), StoreName);

TEST_P(HttpServerTest, AnAcknowledgedUploadSurvivesAKill) {
  const TestStore store(GetParam());
  {
    const ServerProcess server(store.ServerArguments());
    ASSERT_EQ(HttpPlayer(server.url, "/signup", "a@b.test").Upload("kept"), 200);
  }
  const ServerProcess server(store.ServerArguments());
  EXPECT_EQ(HttpPlayer(server.url, "/signin", "a@b.test").Download(), "kept");
}

TEST_P(HttpServerTest, ThirtyTwoClientsKeepTheirOwnRecords) {
  const TestStore store(GetParam());
  BackupService service(store.Open());
  const HttpServer server(service, {});
  std::vector<std::jthread> clients;
  for (int client = 0; client < 32; ++client) {
    clients.emplace_back([&server, name = std::to_string(client)] {
      HttpPlayer player(server.Url(), "/signup", name + "@b.test", "127.0.2." + name);
      for (char round = 'a'; round < 'f'; ++round) {
        const std::string data = name + std::string(5000, round);
        EXPECT_EQ(player.Upload(data), 200);
        EXPECT_EQ(player.Download(), data);
      }
    });
  }
}

TEST_P(HttpServerTest, UploadsAtOnceThroughTwoProcessesLeaveOneOfThemWhole) {
  const TestStore store(GetParam());
  BackupService oneProcess(store.Open()), another(store.Open());
  const HttpServer one(oneProcess, {}), other(another, {});
  HttpPlayer(one.Url(), "/signup", "a@b.test");
  const std::string first(kMaxBodyBytes / 2, 'a'), second(kMaxBodyBytes / 2, 'b');
  {
    const std::jthread uploader([&] {
      HttpPlayer player(one.Url(), "/signin", "a@b.test");
      for (int i = 0; i < 8; ++i) EXPECT_EQ(player.Upload(first), 200);
    });
    HttpPlayer player(other.Url(), "/signin", "a@b.test");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(player.Upload(second), 200);
  }
  const std::string kept = HttpPlayer(one.Url(), "/signin", "a@b.test").Download();
  EXPECT_TRUE(kept == first || kept == second) << kept.size();
}

TEST_P(HttpServerTest, RefusesOversizedBodiesHoweverTheyArePackedAndATakenPort) {
  const TestStore store(GetParam());
  BackupService service(store.Open());
  const HttpServer server(service, {});
  HttpPlayer player(server.Url(), "/signup", "a@b.test");
  EXPECT_EQ(player.Upload(std::string(kMaxBodyBytes - 20, 'x')), 200);
  for (const bool compressed : {false, true}) {
    player.http.set_compress(compressed);
    EXPECT_EQ(player.Upload(std::string(kMaxBodyBytes, 'x')), 413);
  }
  const int port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
  EXPECT_THROW(HttpServer(service, {.port = port}), std::runtime_error);
}

TEST(HttpServer, RefusesABodyOverTheLimitFromItsDeclaredLengthOrOnceItPassesItAndTheClientHearsSo) {
  const TestStore store(StoreKind::SQLite);
  BackupService service(store.Open());
  const TempFolder folder;
  const Certificate tls(folder.Path());
  const std::string part(64 * 1024, 'x');
  const auto sendChunks = [&part](size_t offset, httplib::DataSink& sink) {
    return offset < 2 * kMaxBodyBytes ? sink.write(part.data(), part.size()) : (sink.done(), true);
  };
  for (const bool secure : {false, true}) {
    const HttpServer server(
        service, secure ? ServerOptions{.certificate = tls.certificate, .key = tls.key} : ServerOptions{});
    HttpPlayer player(server.Url(), secure ? "/signin" : "/signup", "a@b.test", "", tls.certificate);
    if (!secure) {  // Told before a byte of the body is sent, where one that fits is asked for.
      const auto port = static_cast<uint16_t>(std::stoi(server.Url().substr(server.Url().rfind(':') + 1)));
      const std::string head = "PUT " + player.path + " HTTP/1.1\r\nAuthorization: Bearer " + player.token +
                               "\r\nExpect: 100-continue\r\n";
      LoopbackSocket early(port), asking(port);
      early.Send(head + "Content-Length: 36000000\r\n\r\n");
      EXPECT_TRUE(early.ReadHeaders().starts_with("HTTP/1.1 413")) << "declared";
      const std::string record = R"({"data":"asked first"})";
      asking.Send(head + "Content-Length: " + std::to_string(record.size()) + "\r\n\r\n");
      EXPECT_TRUE(asking.ReadHeaders().starts_with("HTTP/1.1 100")) << "asked";
      asking.Send(record);
      EXPECT_TRUE(asking.ReadHeaders().starts_with("HTTP/1.1 200")) << "asked";
    }
    // A client that sends all of it anyway, and reads only then, still gets its answer, not a reset.
    EXPECT_EQ(player.Upload(std::string(9 * kMaxBodyBytes, 'x')), 413) << secure;
    const auto chunked = player.http.Put(player.path, sendChunks, kJson);
    EXPECT_EQ(chunked ? chunked->status : 0, 413) << secure;
    EXPECT_EQ(player.Upload("still mine"), 200) << secure;
    EXPECT_EQ(player.Download(), "still mine") << secure;
  }
}

TEST_P(HttpServerTest, TheForwardedAddressCountsOnlyFromATrustedProxy) {
  const TestStore store(GetParam());
  BackupService service(store.Open());
  const HttpServer behindProxy(service, {.trustedProxies = {"::ffff:127.0.0.1"}});
  const HttpServer exposed(service, {});
  HttpPlayer(behindProxy.Url(), "/signup", "owner@b.test");
  const auto signIn = [](const HttpServer& server, const char* password, const std::string& forwardedFor) {
    httplib::Client http(server.Url());
    const std::string body = nlohmann::json{{"email", "owner@b.test"}, {"password", password}}.dump();
    const auto answer = http.Post("/signin", {{"X-Forwarded-For", forwardedFor}}, body, kJson);
    return answer ? answer->status : 0;
  };

  for (int i = 0; i < BackupService::kAttemptsPerAccount; ++i) {
    EXPECT_EQ(signIn(behindProxy, "guess", "203.0.113.9"), 401);
  }
  EXPECT_EQ(signIn(behindProxy, "secret", "203.0.113.9"), 429);
  EXPECT_EQ(signIn(behindProxy, "secret", "203.0.113.9, 198.51.100.7"), 200);
  // Without the trust, a client can't pass for others by naming them.
  for (int i = 0; i < BackupService::kAttemptsPerAccount; ++i) {
    EXPECT_EQ(signIn(exposed, "guess", "192.0.2." + std::to_string(i)), 401);
  }
  EXPECT_EQ(signIn(exposed, "secret", "198.51.100.99"), 429);
}

}  // namespace
}  // namespace vm::cloud

namespace vm::cloud {
namespace {

TEST(HttpServer, AnswersHeadWithItsHeadersAloneAndRefusesFoldedLinesAndAChunkedHttp10Body) {
  const TestStore store(StoreKind::SQLite);
  BackupService service(store.Open());
  const HttpServer server(service, {});
  const auto port = static_cast<uint16_t>(std::stoi(server.Url().substr(server.Url().rfind(':') + 1)));
  struct Case {
    const char* what;
    std::string request;
    const char* status;
  };
  const Case cases[] = {
      {"HEAD", "HEAD /users/a/playerPrefs HTTP/1.1\r\nHost: a\r\n\r\n", "HTTP/1.1 405 Method Not Allowed"},
      {"a folded header line", "GET /users/a/playerPrefs HTTP/1.1\r\nHost: a\r\nX-Long: one\r\n two\r\n\r\n",
       "HTTP/1.1 400 Bad Request"},
      {"a line folded onto the request line", "GET / HTTP/1.1\r\n\tHost: a\r\n\r\n",
       "HTTP/1.1 400 Bad Request"},
      {"a transfer coding in HTTP/1.0",
       "POST /signin HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
       "HTTP/1.1 400 Bad Request"},
  };
  for (const Case& one : cases) {
    LoopbackSocket socket(port);
    socket.Send(one.request);
    const std::string answer = socket.ReadHeaders();
    EXPECT_EQ(answer.substr(0, answer.find("\r\n")), one.status) << one.what;
    const std::string body =
        answer.substr(answer.find("\r\n\r\n") + 4) + socket.ReadHeaders(std::chrono::seconds(1));
    EXPECT_EQ(body.empty(), one.what == std::string("HEAD")) << one.what << ": " << body;
    EXPECT_THAT(answer, testing::HasSubstr("Content-Length: ")) << one.what;
  }
}

}  // namespace
}  // namespace vm::cloud
