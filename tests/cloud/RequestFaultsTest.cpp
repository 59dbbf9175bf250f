#include <gmock/gmock.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "cloud/HttpServer.h"
#include "support/Certificate.h"
#include "support/HttpPlayer.h"
#include "support/LoopbackSocket.h"
#include "support/ServerProcess.h"
#include "support/TestStore.h"
#include "support/TlsSocket.h"

namespace vm::cloud {
namespace {

uint16_t Port(const std::string& url) {
  return static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
}

/// The status line of what the server answers to those bytes.
template <class Socket>
std::string Exchange(Socket&& socket, const std::string& request) {
  EXPECT_TRUE(socket.connected);
  socket.Send(request);
  const std::string answer = socket.ReadHeaders();
  return answer.substr(0, answer.find("\r\n"));
}

/// An upload whose chunked body ends with those trailers.
std::string ChunkedUpload(const HttpPlayer& player, const std::string& trailers,
                          const std::string& extra = "") {
  const std::string record = R"({"data":"chunked"})";
  char size[16];
  snprintf(size, sizeof size, "%zx", record.size());
  return "PUT " + player.path + " HTTP/1.1\r\nHost: a\r\nAuthorization: Bearer " + player.token + "\r\n" +
         extra + "Transfer-Encoding: chunked\r\n\r\n" + size + "\r\n" + record + "\r\n0\r\n" + trailers +
         "\r\n";
}

std::string Fields(int count, size_t valueBytes) {
  std::string fields;
  for (int i = 0; i < count; ++i)
    fields += "X-" + std::to_string(i) + ": " + std::string(valueBytes, 'v') + "\r\n";
  return fields;
}

TEST(RequestFaults, TrailersCountWithTheHeadersAndNoneEndsTheProcessOverHttpOrHttps) {
  const TestStore store(StoreKind::SQLite);
  const TempFolder folder;
  const Certificate tls(folder.Path());
  struct Case {
    const char* what;
    std::string trailers;
    std::string headers;
    const char* status;
  };
  const Case cases[] = {
      {"a small trailer", Fields(2, 10), "", "HTTP/1.1 200 OK"},
      {"one field of 64 KB", Fields(1, 64 * 1024), "", "HTTP/1.1 431 Request Header Fields Too Large"},
      {"300,000 small fields", Fields(300'000, 1), "", "HTTP/1.1 431 Request Header Fields Too Large"},
      {"headers and trailers over 16 KB together", Fields(1, 8000), Fields(1, 9000),
       "HTTP/1.1 431 Request Header Fields Too Large"},
  };
  for (const bool secure : {false, true}) {
    std::vector<std::string> arguments = store.ServerArguments();
    if (secure) arguments.insert(arguments.end(), {"--cert", tls.certificate, "--key", tls.key});
    const ServerProcess server(arguments);
    HttpPlayer player(server.url, secure ? "/signin" : "/signup", "a@b.test", "", tls.certificate);
    for (const Case& one : cases) {
      const std::string request = ChunkedUpload(player, one.trailers, one.headers);
      const std::string status = secure ? Exchange(TlsSocket(Port(server.url)), request)
                                        : Exchange(LoopbackSocket(Port(server.url)), request);
      EXPECT_EQ(status, one.status) << one.what << (secure ? " over HTTPS" : "");
      // The process still serves.
      EXPECT_EQ(player.Upload(one.what), 200) << one.what;
      EXPECT_EQ(player.Download(), one.what);
    }
  }
}

/// An upload whose request line and headers take that many bytes together, the blank line that ends them
/// included, padded out in a query of the target or in a header of its own.
std::string UploadWithHead(const HttpPlayer& player, size_t headBytes, bool inTarget) {
  const std::string record = R"({"data":"padded"})";
  const auto head = [&](const std::string& pad) {
    return "PUT " + player.path + (inTarget ? "?pad=" + pad : "") +
           " HTTP/1.1\r\nHost: a\r\nAuthorization: Bearer " + player.token + "\r\n" +
           (inTarget ? "" : "X-Pad: " + pad + "\r\n") + "Content-Length: " + std::to_string(record.size()) +
           "\r\n\r\n";
  };
  return head(std::string(headBytes - head("").size(), 'p')) + record;
}

TEST(RequestFaults, TheRequestLineCountsWithTheHeadersWhetherTheyComeAtOnceOrInPieces) {
  const TestStore store(StoreKind::SQLite);
  const ServerProcess server(store.ServerArguments());
  HttpPlayer player(server.url, "/signup", "a@b.test");
  constexpr size_t kLimit = 16 * 1024;
  struct Case {
    size_t headBytes;
    bool inTarget;
    const char* status;
  };
  for (const Case& one : {Case{kLimit, false, "HTTP/1.1 200 OK"}, Case{kLimit, true, "HTTP/1.1 200 OK"},
                          Case{kLimit + 1, false, "HTTP/1.1 431 Request Header Fields Too Large"},
                          Case{kLimit + 1, true, "HTTP/1.1 431 Request Header Fields Too Large"}}) {
    const std::string request = UploadWithHead(player, one.headBytes, one.inTarget);
    for (const size_t firstPiece : {request.size(), size_t{600}, kLimit - 100}) {
      LoopbackSocket socket(Port(server.url));
      socket.Send(request.substr(0, firstPiece));
      std::this_thread::sleep_for(std::chrono::milliseconds(20));  // So that the server reads it apart.
      const std::string status = Exchange(socket, request.substr(firstPiece));
      EXPECT_EQ(status, one.status) << one.headBytes << (one.inTarget ? " with a long target" : "")
                                    << ", the first piece " << firstPiece;
    }
  }
}

/// Forwards to a database, or throws what is neither a standard exception nor the database's own.
class FaultyDatabase : public Database {
 public:
  explicit FaultyDatabase(std::unique_ptr<Database> database) : database(std::move(database)) {}
  Row Run(const char* sql, std::initializer_list<Argument> arguments, Rerun rerun) override {
    if (failing) throw 7;
    return database->Run(sql, arguments, rerun);
  }

  std::atomic<bool> failing = false;

 private:
  std::unique_ptr<Database> database;
};

TEST(RequestFaults, AFaultAtAnyStepEndsThatRequestAloneAndIsLoggedOnce) {
  const TestStore store(StoreKind::SQLite);
  auto owned = std::make_unique<FaultyDatabase>(store.Open());
  FaultyDatabase& database = *owned;
  BackupService service(std::move(owned));
  std::mutex guard;
  std::string failing;
  const HttpServer server(service, {.fault = [&](const char* step) {
                            const std::lock_guard lock(guard);
                            if (failing == step) throw std::runtime_error("on purpose at " + failing);
                          }});
  HttpPlayer player(server.Url(), "/signup", "a@b.test");
  struct Case {
    const char* step;  // Or "service", for a fault of the service's own.
    int status;        // 0: the connection closes.
    const char* logged;
  };
  for (const Case& one :
       {Case{"read", 500, "on purpose at read"}, Case{"admit", 500, "on purpose at admit"},
        Case{"answer", 500, "on purpose at answer"}, Case{"write", 0, "on purpose at write"},
        Case{"service", 500, "a fault of no known kind"}}) {
    {
      const std::lock_guard lock(guard);
      failing = one.step;
    }
    database.failing = failing == "service";
    testing::internal::CaptureStderr();
    EXPECT_EQ(player.Upload("lost"), one.status) << one.step;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // For a log line that comes late.
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, std::string("vellumark-cloud: ") + one.logged + "\n") << one.step;
    {
      const std::lock_guard lock(guard);
      failing.clear();
    }
    database.failing = false;
    EXPECT_EQ(player.Upload(one.step), 200) << one.step;
    EXPECT_EQ(player.Download(), one.step);
  }
}

}  // namespace
}  // namespace vm::cloud
