/*
 * Measures what a crowd of sign-ins for accounts that don't exist does to a server, and prints the
 * results as a Markdown table. Each program runs on a fresh data folder; a player signs up and
 * stores a record before the burst, then downloads it from a second thread while the first one
 * runs the crowd. The rate and the last answer's time count from one instant, taken before the
 * crowd is made, while the download times itself. Printing matches bursts to programs by index, so
 * both lists must keep one order.
 */
#include "SignIns.h"

#include <httplib.h>

#include <cstdio>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "Crowd.h"
#include "Rows.h"
#include "support/TempFolder.h"

namespace vm::bench {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kSignIns = 2000;
// Spread evenly, the 2,000 sign-ins come to 25 from each address.
constexpr uint32_t kAddresses = 80;  // Each under the caps of one address.
constexpr uint32_t kFirstSource = 1;
constexpr int kServerCores = 8;  // As many as the server hashes on at most, as on a machine of its own.
constexpr auto kDownloadAfter = 500ms;
constexpr auto kPatience = 60s;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// A whole request as raw text, with its length counted from the body's bytes. The number makes
// each account a different one, and "Connection: close" asks the server to hang up after its
// answer.
std::string UnknownSignIn(int i) {
  const std::string body =
      json{{"email", "unknown" + std::to_string(i) + "@bench.test"}, {"password", "guess"}}.dump();
  return "POST /signin HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

/// A player with a record, who will download it while the burst goes on.
class Downloader {
 public:
  // Signs up and uploads before any measuring, and throws if either fails, so that a download
  // never times a record that isn't there.
  explicit Downloader(const std::string& url) : http(url) {
    http.set_read_timeout(60);
    const auto answer = http.Post(
        "/signup", json{{"email", "player@bench.test"}, {"password", "bench"}}.dump(), "application/json");
    if (!answer || answer->status != 200) throw std::runtime_error("the player's sign-up failed");
    const json user = json::parse(answer->body);
    path = "/users/" + user["uid"].get<std::string>() + "/playerPrefs";
    http.set_bearer_token_auth(user["token"].get<std::string>());
    const auto stored = http.Put(path, json{{"data", "kept"}}.dump(), "application/json");
    if (!stored || stored->status != 200) throw std::runtime_error("the player's upload failed");
  }

  /// The seconds until the record came.
  double Download() {
    const auto asked = Clock::now();
    const auto answer = http.Get(path);
    if (!answer || answer->status != 200) throw std::runtime_error("the player's download failed");
    return Seconds(Clock::now() - asked);
  }

 private:
  httplib::Client http;
  std::string path;
};

SignInBurst Burst(const Program& program) {
  // Declared before the server, so the folder goes only after the server has stopped. Port 0 lets
  // the system choose a free one.
  const TempFolder folder;
  const PinnedServer server(program.path, {"--port", "0", "--data", folder.Path().string()}, 0, kServerCores);
  Downloader player(server.url);
  std::vector<Crowd::Request> signIns;
  for (int i = 0; i < kSignIns; ++i) signIns.push_back({UnknownSignIn(i)});
  SignInBurst burst;
  const auto start = Clock::now();
  // The download has a thread of its own because the crowd keeps this one busy.
  auto download = std::async(std::launch::async, [&] {
    std::this_thread::sleep_until(start + kDownloadAfter);
    return player.Download();
  });
  Crowd crowd(server.Port(), std::move(signIns), "", kFirstSource, kAddresses);
  crowd.Run(kPatience, Crowd::Until::kClosed);
  // Waits for the download, and throws here whatever it threw in its thread.
  burst.downloadSeconds = download.get();
  burst.answers = crowd.Statuses();
  // With 600 answers of 401, the last of them 3 s after the start, this is 200 a second. Without
  // any it stays 0.
  if (const auto last = crowd.LastAnswer(401))
    burst.hashedPerSecond = crowd.Answered(401, 0) / Seconds(*last - start);
  for (const auto& [status, count] : burst.answers) {
    if (const auto last = crowd.LastAnswer(status))
      burst.lastSeconds = std::max(burst.lastSeconds, Seconds(*last - start));
  }
  return burst;
}

}  // namespace

// A burst's server is stopped before the next one starts, so they never compete for the same
// cores.
std::vector<SignInBurst> MeasureSignInBursts(const std::vector<Program>& programs) {
  std::vector<SignInBurst> bursts;
  for (const Program& program : programs) bursts.push_back(Burst(program));
  return bursts;
}

// The first program is the yardstick of the third column, so there must be one: at 300 a second
// against its 200, a row says 1.50×.
void PrintSignInBursts(const std::vector<Program>& programs, const std::vector<SignInBurst>& bursts) {
  std::printf(
      "\n| server | sign-ins hashed a second, of %s for unknown accounts at once | against %s |"
      " a download sent %.1f s into them waits | the last answered after | answers |\n",
      Count(kSignIns).c_str(), programs[0].name.c_str(), Seconds(kDownloadAfter));
  std::printf("|---|---|---|---|---|---|\n");
  for (size_t p = 0; p < programs.size(); ++p) {
    const SignInBurst& row = bursts[p];
    std::printf("| %s | %.0f | %.2f× | %.2f s | %.1f s | %s |\n", programs[p].name.c_str(),
                row.hashedPerSecond, row.hashedPerSecond / bursts[0].hashedPerSecond, row.downloadSeconds,
                row.lastSeconds, Answers(row.answers).c_str());
  }
}

}  // namespace vm::bench
