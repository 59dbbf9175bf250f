#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include "support/Certificate.h"
#include "support/Crowd.h"
#include "support/HttpPlayer.h"
#include "support/LoopbackSocket.h"
#include "support/ScratchDatabase.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"
#include "support/TlsSocket.h"

namespace vm::cloud {
namespace {

using nlohmann::json;
using testing::StartsWith;
using namespace std::chrono_literals;

constexpr int kSignIns = 1000;
constexpr int kSignInsPerAddress = 100;  // As many as one address may try in a minute.
constexpr auto kGameWaits = 1s;
constexpr auto kPatience = 60s;        // Only so that a broken service can't keep the test going.
constexpr uint32_t kBurstFrom = 5000;  // Loopback addresses of its own.

/// Two processes of the service on one database, over HTTPS or not, and a player who signed up through the
/// second.
struct TwoProcesses {
  explicit TwoProcesses(bool secure = false)
      : certificate(folder.Path()),
        a(Arguments(secure)),
        b(Arguments(secure)),
        player(b.url, "/signup", "a@b.test", "", certificate.certificate) {}

  std::vector<std::string> Arguments(bool secure) const {
    std::vector<std::string> arguments = {"--database", database.Url()};
    if (secure)
      arguments.insert(arguments.end(), {"--cert", certificate.certificate, "--key", certificate.key});
    return arguments;
  }

  const ScratchDatabase database;
  const TempFolder folder;
  const Certificate certificate;
  ServerProcess a, b;
  HttpPlayer player;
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

/// What the server at that port has yet to read of each of its connections, by the client's address and port
/// as the system writes them.
std::map<std::string, size_t> Unread(uint16_t port) {
  const auto portOf = [](const std::string& address) {
    return std::stoi(address.substr(address.find(':') + 1), nullptr, 16);
  };
  std::map<std::string, size_t> unread;
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);  // The heading.
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues;
    fields >> slot >> local >> remote >> state >> queues;
    if (portOf(local) == port) {
      unread[remote] = std::stoul(queues.substr(queues.find(':') + 1), nullptr, 16);
    }
  }
  return unread;
}

/// What the server at that port has yet to read of the connection from that port of 127.0.0.1, if it has
/// the connection. Other addresses may use the same port at once, so the address counts too.
std::optional<size_t> UnreadFrom(uint16_t localPort, uint16_t port) {
  char remote[16];
  snprintf(remote, sizeof remote, "0100007F:%04X", localPort);
  const auto unread = Unread(port);
  const auto found = unread.find(remote);
  return found == unread.end() ? std::nullopt : std::optional(found->second);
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
  ASSERT_TRUE(Await([&] { return UnreadFrom(first.LocalPort(), PortOf(service.a)) == 0u; }));
  // The game waits a while for an answer before it sends the next version elsewhere, and A's threads, busy
  // with the sign-ins, take in what the system has read for them within that while.
  std::this_thread::sleep_for(kGameWaits);
  EXPECT_EQ(player.Upload("v2"), 200);

  // Answered as if stored and replaced at once, or as too late to start; never written.
  EXPECT_THAT(first.ReadHeaders(kPatience),
              testing::AnyOf(StartsWith("HTTP/1.1 200"), StartsWith("HTTP/1.1 503")));
  EXPECT_EQ(player.Download(), "v2");
}

TEST(LateUploadsOnePostgres, AnUploadThatWaitedToBeTakenFromTheSystemsQueueNeverReplacesOneStoredMeanwhile) {
  TwoProcesses service;
  HttpPlayer& player = service.player;
  ASSERT_EQ(player.Upload("v0"), 200);

  // Version 1 comes in whole while A is frozen, so that the system holds the connection for A to take.
  service.a.Signal(SIGSTOP);
  LoopbackSocket first(PortOf(service.a));
  const std::string body = Record("v1");
  ASSERT_TRUE(first.Send(Headers("PUT", player.path, player.token, body.size()) + body));
  ASSERT_TRUE(Await([&] { return UnreadFrom(first.LocalPort(), PortOf(service.a)) > 0u; }));

  EXPECT_EQ(player.Upload("v2"), 200);
  service.a.Signal(SIGCONT);
  EXPECT_THAT(first.ReadHeaders(), StartsWith("HTTP/1.1 200"));
  EXPECT_EQ(player.Download(), "v2");
}

/// A raw connection to a process, over TLS when the service speaks it.
class Sender {
 public:
  Sender(uint16_t port, bool secure) {
    if (secure) {
      tls.emplace(port);
    } else {
      plain.emplace(port);
    }
  }

  bool Send(const std::string& bytes) { return tls ? tls->Send(bytes) : plain->Send(bytes); }
  std::string ReadHeaders() { return tls ? tls->ReadHeaders() : plain->ReadHeaders(kPatience); }
  uint16_t LocalPort() const { return LocalPortOf(tls ? tls->Descriptor() : plain->Descriptor()); }
  bool Connected() const { return tls ? tls->connected : plain->connected; }

 private:
  std::optional<LoopbackSocket> plain;
  std::optional<TlsSocket> tls;
};

/// The first flight of a TLS handshake, which costs a server a key exchange and a signature to answer.
std::string ClientHello() {
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()),
                                                                  SSL_CTX_free);
  const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
  BIO* out = BIO_new(BIO_s_mem());
  SSL_set_bio(tls.get(), BIO_new(BIO_s_mem()), out);  // The connection owns both.
  SSL_connect(tls.get());                             // Waits for the server's answer, which never comes.
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(out, &bytes);
  return std::string(bytes, size);
}

/// 1,000 sign-ins for A that come at once on connections that it holds already, from as many addresses as let
/// every one be hashed. Over plain connections they are wrong sign-ins, each to an account of its own, whose
/// headers of many small fields A's network threads take apart before they hand them on to be hashed; all but
/// their last bytes have come and been read already. Over TLS only their handshakes come, the first thing
/// that a sign-in costs those threads there.
class SignInBurst {
 public:
  SignInBurst(uint16_t port, bool secure) {
    RaiseOwnFileLimit();
    const std::string hello = secure ? ClientHello() : "";
    for (int i = 0; i < kSignIns; ++i) {
      callers.push_back(std::make_unique<LoopbackSocket>(port, kBurstFrom + i / kSignInsPerAddress));
      const std::string request = secure ? hello : SignIn(i);
      const size_t early = secure ? 0 : request.find("\r\n\r\n") + 2;  // All but the blank line.
      callers.back()->Send(request.substr(0, early));
      last.push_back(request.substr(early));
    }
    EXPECT_TRUE(Await([&] {
      return std::ranges::all_of(Unread(port), [](const auto& connection) { return connection.second == 0; });
    }));
  }

  void Send() {
    for (size_t i = 0; i < callers.size(); ++i) callers[i]->Send(last[i]);
  }

 private:
  static std::string SignIn(int i) {
    const std::string body = json{{"email", std::to_string(i) + "@b.test"}, {"password", "guess"}}.dump();
    std::string fields;
    while (fields.size() < 15'500) fields += "X:" + std::to_string(fields.size() % 10) + "\r\n";
    return Headers("POST", "/signin", "", body.size(), fields) + body;
  }

  std::vector<std::unique_ptr<LoopbackSocket>> callers;
  std::vector<std::string> last;
};

class ReceiveTimeOnePostgres : public testing::TestWithParam<bool> {};

TEST_P(ReceiveTimeOnePostgres,
       AnUploadWhoseLastBytesAFrozenProcessHadNotReadNeverReplacesOneStoredMeanwhile) {
  TwoProcesses service(GetParam());
  HttpPlayer& player = service.player;
  ASSERT_EQ(player.Upload("v0"), 200);

  // Version 1 comes in whole at A, which is frozen after it has read all but the last byte: over HTTPS, that
  // byte comes in a record of its own.
  Sender first(PortOf(service.a), GetParam());
  ASSERT_TRUE(first.Connected());
  const std::string body = Record("v1");
  ASSERT_TRUE(
      first.Send(Headers("PUT", player.path, player.token, body.size()) + body.substr(0, body.size() - 1)));
  ASSERT_TRUE(Await([&] { return UnreadFrom(first.LocalPort(), PortOf(service.a)) == 0u; }));
  service.a.Signal(SIGSTOP);
  ASSERT_TRUE(first.Send(body.substr(body.size() - 1)));
  ASSERT_TRUE(Await([&] { return UnreadFrom(first.LocalPort(), PortOf(service.a)) > 0u; }));

  // Version 2 goes through B, which stores it and says so; then A goes on.
  EXPECT_EQ(player.Upload("v2"), 200);
  service.a.Signal(SIGCONT);
  EXPECT_THAT(first.ReadHeaders(), StartsWith("HTTP/1.1 200"));
  EXPECT_EQ(player.Download(), "v2");
}

TEST_P(ReceiveTimeOnePostgres, AnUploadThatABusyProcessReadLateNeverReplacesOneStoredMeanwhile) {
  TwoProcesses service(GetParam());
  HttpPlayer& player = service.player;
  ASSERT_EQ(player.Upload("v0"), 200);
  Sender first(PortOf(service.a), GetParam());
  ASSERT_TRUE(first.Connected());

  // Version 1 comes in whole at A behind a burst of sign-ins that A's threads take long to read, and B
  // stores version 2 a moment later. A is frozen only while they come, so that they all come at once.
  SignInBurst crowd(PortOf(service.a), GetParam());
  const std::string body = Record("v1");
  service.a.Signal(SIGSTOP);
  crowd.Send();
  ASSERT_TRUE(first.Send(Headers("PUT", player.path, player.token, body.size()) + body));
  service.a.Signal(SIGCONT);
  EXPECT_EQ(player.Upload("v2"), 200);
  // Else A wasn't busy enough for the test to show anything.
  ASSERT_TRUE(UnreadFrom(first.LocalPort(), PortOf(service.a)) > 0u);

  EXPECT_THAT(first.ReadHeaders(), testing::AnyOf(StartsWith("HTTP/1.1 200"), StartsWith("HTTP/1.1 503")));
  EXPECT_EQ(player.Download(), "v2");
}

INSTANTIATE_TEST_SUITE_P(Transports, ReceiveTimeOnePostgres, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Https" : "Http";
                         });

}  // namespace
}  // namespace vm::cloud
