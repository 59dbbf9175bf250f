/*
 * Runs the cloud client against the service inside the game, a real HTTP server and a scripted one
 * that misbehaves. Each test points a restarted device at a URL with Connect, then issues one
 * request at a time. The callbacks write what happened into one shared string, and Outcome polls
 * the client until it is idle and hands that string over for comparison.
 */
#include "platform/CloudClient.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "cloud/HttpServer.h"
#include "support/Certificate.h"
#include "support/DeviceTest.h"

namespace vm {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class CloudClientTest : public DeviceTest {
 protected:
  CloudClient& Client() { return Device::Current().Single<CloudClient>(); }

  // The URL must be in the options before the restart, because the new device is built from them.
  // The client is fetched again afterwards, as the old one ended with its device.
  void Connect(const std::string& url) {
    options.cloudUrl = url;
    RestartDevice();
    Client().Open();
  }

  // Takes the text and leaves an empty string behind, so a request whose callback never ran can't
  // pass on the result of the one before.
  std::string Outcome() {
    for (; Client().IsBusy(); Client().Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return std::exchange(outcome, "");
  }

  std::string SignUp() {
    Client().SignUp(
        "a@b.test", "secret", [this](const std::string&) { outcome = "signed in"; }, onFailure);
    return Outcome();
  }

  std::string Write(const std::string& record) {
    Client().WriteRecord(
        record, [this] { outcome = "written"; }, onFailure);
    return Outcome();
  }

  std::string Read() {
    Client().ReadRecord([this](const auto& record) { outcome = record.value_or("none"); }, onFailure);
    return Outcome();
  }

  std::string outcome;
  int retryAfter = 0;  // Of the last failure.
  CloudClient::OnFailure onFailure = [this](const CloudFailure& failure) {
    outcome = "failed " + std::to_string(failure.status) + ": " + failure.message;
    retryAfter = failure.retryAfter;
  };
};

TEST_F(CloudClientTest, TheServiceInsideTheGameAndAServerBehaveAlike) {
  cloud::BackupService service(folder / "server");
  const cloud::HttpServer server(service, {});
  // The empty URL stands for the service inside the game; the slash added to the other one must
  // not disturb its paths. Signing up the same address works in both rounds, so the two keep
  // separate accounts.
  for (const std::string& url : {std::string(), server.Url() + "/"}) {
    Connect(url);
    EXPECT_EQ(SignUp(), "signed in");
    EXPECT_EQ(SignUp(), "failed 409: This e-mail address already has an account.");
    EXPECT_EQ(Read(), "none");
    EXPECT_EQ(Write(R"({"data":"x"})"), "written");
    EXPECT_EQ(Read(), R"({"data":"x"})");
  }
}

TEST_F(CloudClientTest, PlainHttpGoesOnlyToLoopback) {
  for (const char* url :
       {"http://localhost:1", "http://127.0.0.2:1", "http://[::1]:1", "https://backup.test/v"}) {
    EXPECT_NO_THROW(Connect(url)) << url;
  }
  // In turn: a remote address, a name that merely begins like loopback, localhost as user name
  // before another host, a port above 65535, another scheme, and no scheme.
  for (const char* url : {"http://192.0.2.1", "http://127.0.0.1.backup.test", "http://localhost@backup.test",
                          "http://localhost:99999", "ftp://localhost", "localhost"}) {
    EXPECT_THROW(Connect(url), std::runtime_error) << url;
  }
}

TEST_F(CloudClientTest, ACertificateMustBeTrustedAndNameTheHost) {
  const auto [certificate, key] = Certificate(folder.Path());
  cloud::BackupService service(folder / "server");
  const cloud::HttpServer named(service, {.certificate = certificate, .key = key});
  const cloud::HttpServer other(service, {.host = "127.0.0.2", .certificate = certificate, .key = key});

  Connect(named.Url());
  EXPECT_THAT(SignUp(), HasSubstr("certificate"));
  // OpenSSL reads its trusted certificates from this file. The client isn't reconnected, so the
  // change has to reach its next request.
  setenv("SSL_CERT_FILE", certificate.c_str(), 1);
  EXPECT_EQ(SignUp(), "signed in");
  Connect(other.Url());
  EXPECT_THAT(SignUp(), HasSubstr("certificate"));
  unsetenv("SSL_CERT_FILE");
}

TEST_F(CloudClientTest, AServerThatTalksNonsenseIsSilentOrIsDownEndsInFailure) {
  std::pair<int, std::string> reply;
  std::string retryHeader;
  std::promise<void> release;
  httplib::Server server;
  const auto answer = [&](const httplib::Request&, httplib::Response& out) {
    // Status 0 makes the handler hang until the promise is kept. A promise gives out its future
    // once, so just one request may be sent in this state.
    if (reply.first == 0) return release.get_future().wait();
    std::tie(out.status, out.body) = reply;
    if (!retryHeader.empty()) out.set_header("Retry-After", retryHeader);
  };
  server.Post(".*", answer).Put(".*", answer).Get(".*", answer);
  // Binding comes before the listener thread starts, so that the port is known when the URL is
  // built.
  Connect("http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")));
  std::thread listener([&] { server.listen_after_bind(); });

  // A success status isn't enough: the body must be an object, the uid must not climb out of its
  // path and the token must not start a new header line.
  for (const char* body : {"", "[]", R"({"uid":"../x","token":"t"})", R"({"uid":"u","token":"t\r\nX: y"})"}) {
    reply = {200, body};
    EXPECT_THAT(SignUp(), StartsWith("failed")) << body;
  }
  for (const int status : {200, 302, 404, 500}) {
    reply = {status, "<html>"};
    EXPECT_THAT(Write("{}"), StartsWith("failed")) << status;
    EXPECT_THAT(Read(), StartsWith("failed")) << status;
  }
  reply = {503, R"({"error":"Busy."})"};
  EXPECT_EQ(SignUp(), "failed 503: Busy.");
  // The wait that a refusal asks for reaches the game in seconds; a date or nonsense counts as not said.
  reply = {429, R"({"error":"Slow down."})"};
  // 99999999999 doesn't fit an int, and it gives 0 rather than the largest wait.
  const std::pair<const char*, int> waits[] = {
      {"120", 120}, {"Wed, 21 Oct 2026 07:28:00 GMT", 0}, {"-5", 0}, {"99999999999", 0}, {"1.5", 0}};
  for (const auto& [header, seconds] : waits) {
    retryHeader = header;
    EXPECT_EQ(Write("{}"), "failed 429: Slow down.");
    EXPECT_EQ(retryAfter, seconds) << header;
  }
  retryHeader.clear();
  reply = {};
  Client().timeoutSeconds = 0.1;
  EXPECT_THAT(SignUp(), testing::AllOf(StartsWith("failed 0: "), HasSubstr("in time")));

  // The waiting handler has to return before the server's thread can be joined.
  release.set_value();
  server.stop();
  listener.join();
  // The longer limit makes the closed port the cause of this failure, not the clock.
  Client().timeoutSeconds = 10;
  EXPECT_THAT(SignUp(), HasSubstr("can't be reached"));
  EXPECT_FALSE(Client().IsSignedIn());
}

}  // namespace
}  // namespace vm
