#include "Footprint.h"

#include <httplib.h>

#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <thread>

#include "Crowd.h"
#include "Rows.h"
#include "support/TempFolder.h"

namespace vm::bench {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

constexpr size_t kLargeBodyBytes = 4 * 1024 * 1024;  // The largest body that the service takes.
constexpr int kIdleConnections = 1000;
constexpr int kStrangers = 400;
constexpr int kUploads = 16;
constexpr int kDownloads = 600;
constexpr auto kSettling = 2s;  // For the server to take every connection in, or to let them go.
constexpr auto kStrangersPatience = 15s;
constexpr auto kRound = 200ms;
constexpr auto kDownloadsPatience = 60s;
// The sources of the loopback addresses, apart for each crowd.
constexpr uint32_t kIdleSources = 1;
constexpr uint32_t kStrangerSources = 2001;
constexpr uint32_t kDownloadSources = 3001;

double Megabytes(long kb) { return kb / 1024.0; }

/// A server of the program on SQLite in a folder of its own, on the first core.
struct SqliteServer {
  explicit SqliteServer(const Program& program)
      : server(program.path, {"--port", "0", "--data", folder.Path().string()}, 0) {}

  TempFolder folder;
  PinnedServer server;
};

Crowd::Request StrangersUpload(int i) {
  char uid[15], token[33];
  std::snprintf(uid, sizeof uid, "stranger%06d", i);
  std::snprintf(token, sizeof token, "%032d", i);
  return {std::string("PUT /users/") + uid +
              "/playerPrefs HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token +
              "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(kLargeBodyBytes) +
              "\r\n\r\n",
          kLargeBodyBytes - 1};
}

/// Adds to the figures what the process holds while strangers send all but the last byte of their uploads.
void HoldStrangers(const PinnedServer& server, Holding& holding) {
  std::vector<Crowd::Request> uploads;
  for (int i = 0; i < kStrangers; ++i) uploads.push_back(StrangersUpload(i));
  const std::string body(kLargeBodyBytes, 'A');
  server.ResetPeak();
  Crowd strangers(server.Port(), std::move(uploads), body, kStrangerSources);
  // Until the server has taken in all that they sent, or would take no more.
  const auto end = std::chrono::steady_clock::now() + kStrangersPatience;
  strangers.Run(kStrangersPatience, Crowd::Until::kSent);
  while (std::chrono::steady_clock::now() < end && (strangers.Queued() > 0 || server.UnreadBytes() > 0)) {
    strangers.Run(kRound, Crowd::Until::kDeadline);
  }
  strangers.Run(kSettling, Crowd::Until::kDeadline);
  holding.strangersKb = server.Status("VmRSS");
  holding.strangersPeakKb = server.Status("VmHWM");
  holding.strangersHeld = strangers.Held();
  holding.strangersAnswered = strangers.Statuses();
}

/// A process of a program on SQLite, and an account in it whose record is as large as can be.
class RecordKeeper {
 public:
  RecordKeeper(const Program& program, const std::string& record)
      : process(program), http(process.server.url) {
    http.set_tcp_nodelay(true);
    http.set_read_timeout(60);
    http.set_write_timeout(60);
    const auto answer = http.Post(
        "/signup", json{{"email", "large@bench.test"}, {"password", "bench"}}.dump(), "application/json");
    if (!answer || answer->status != 200) throw std::runtime_error("the sign-up for large records failed");
    const json user = json::parse(answer->body);
    path = "/users/" + user["uid"].get<std::string>() + "/playerPrefs";
    token = user["token"];
    if (!Upload(record)) throw std::runtime_error("a large record couldn't be stored");
  }

  /// Sends the record whole, and tells whether it was stored.
  bool Upload(const std::string& record) {
    const auto answer = http.Put(path, {{"Authorization", "Bearer " + token}}, record, "application/json");
    return answer && answer->status == 200;
  }

  const PinnedServer& Server() const { return process.server; }

  std::string Download() const {
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token +
           "\r\nConnection: close\r\n\r\n";
  }

 private:
  const SqliteServer process;
  httplib::Client http;
  std::string path;
  std::string token;
};

/// Adds to the figures the memory around downloads of the record, all asked for at once.
void Download(const RecordKeeper& keeper, LargeRecords& records) {
  const PinnedServer& server = keeper.Server();
  std::this_thread::sleep_for(kSettling);
  records.beforeKb = server.Status("VmRSS");
  server.ResetPeak();
  {
    Crowd players(server.Port(), std::vector<Crowd::Request>(kDownloads, {keeper.Download()}), "",
                  kDownloadSources);
    players.Run(kDownloadsPatience, Crowd::Until::kClosed);
    records.downloaded = players.Answered(200, kLargeBodyBytes);
  }
  std::this_thread::sleep_for(kSettling);
  records.peakKb = server.Status("VmHWM");
  records.afterKb = server.Status("VmRSS");
}

}  // namespace

Holding MeasureHolding(const Program& program) {
  const SqliteServer process(program);
  const PinnedServer& server = process.server;
  Holding holding;
  std::this_thread::sleep_for(kSettling);
  holding.restingKb = server.Status("VmRSS");
  {
    std::vector<std::unique_ptr<LoopbackSocket>> idle;
    for (int i = 0; i < kIdleConnections; ++i) {
      idle.push_back(std::make_unique<LoopbackSocket>(server.Port(), kIdleSources + i));
    }
    std::this_thread::sleep_for(kSettling);
    holding.idleKb = server.Status("VmRSS");
    holding.threads = server.Status("Threads");
    holding.idleHeld = std::ranges::count_if(idle, [](const auto& line) { return line->IsOpen(); });
  }
  HoldStrangers(server, holding);
  return holding;
}

std::vector<LargeRecords> MeasureLargeRecords(const std::vector<Program>& programs) {
  const std::string record =
      json{{"data", std::string(kLargeBodyBytes - std::strlen(R"({"data":""})"), 'A')}}.dump();
  std::vector<std::unique_ptr<RecordKeeper>> keepers;
  for (const Program& program : programs) keepers.push_back(std::make_unique<RecordKeeper>(program, record));
  std::vector<LargeRecords> records(programs.size());
  std::vector<double> cpuBefore;
  std::this_thread::sleep_for(kRound);  // For what the first uploads left to do.
  for (const auto& keeper : keepers) cpuBefore.push_back(keeper->Server().CpuSeconds());
  // The programs upload in turns, so that a busy moment of the machine falls on each of them.
  for (int i = 0; i < kUploads; ++i) {
    for (size_t p = 0; p < keepers.size(); ++p) records[p].uploadsStored += keepers[p]->Upload(record);
  }
  std::this_thread::sleep_for(kRound);
  for (size_t p = 0; p < keepers.size(); ++p) {
    records[p].uploadMs = (keepers[p]->Server().CpuSeconds() - cpuBefore[p]) / kUploads * 1000;
    Download(*keepers[p], records[p]);
  }
  return records;
}

void PrintHolding(const std::vector<Program>& programs, const std::vector<Holding>& holding) {
  std::printf(
      "\n| server | resident memory at rest | with %s idle connections | threads | idle ones held |"
      " with %s unfinished 4 MB uploads from strangers | highest meanwhile | uploads held | answers |\n",
      Count(kIdleConnections).c_str(), Count(kStrangers).c_str());
  std::printf("|---|---|---|---|---|---|---|---|---|\n");
  for (size_t p = 0; p < programs.size(); ++p) {
    const Holding& row = holding[p];
    std::printf("| %s | %.1f MB | %.1f MB | %ld | %d | %.1f MB | %.1f MB | %d | %s |\n",
                programs[p].name.c_str(), Megabytes(row.restingKb), Megabytes(row.idleKb), row.threads,
                row.idleHeld, Megabytes(row.strangersKb), Megabytes(row.strangersPeakKb), row.strangersHeld,
                Answers(row.strangersAnswered).c_str());
  }
}

void PrintLargeRecords(const std::vector<Program>& programs, const std::vector<LargeRecords>& records) {
  std::printf(
      "\n| server | CPU time of one 4 MB upload | against %s | uploads stored |"
      " resident memory before %d downloads of it | highest meanwhile | after they have gone |"
      " after less before | downloads whole |\n",
      programs[0].name.c_str(), kDownloads);
  std::printf("|---|---|---|---|---|---|---|---|---|\n");
  for (size_t p = 0; p < programs.size(); ++p) {
    const LargeRecords& row = records[p];
    std::printf("| %s | %.0f ms | %.2f× | %d of %d | %.1f MB | %.1f MB | %.1f MB | %.1f MB | %d of %d |\n",
                programs[p].name.c_str(), row.uploadMs, row.uploadMs / records[0].uploadMs, row.uploadsStored,
                kUploads, Megabytes(row.beforeKb), Megabytes(row.peakKb), Megabytes(row.afterKb),
                Megabytes(row.afterKb - row.beforeKb), row.downloaded, kDownloads);
  }
}

}  // namespace vm::bench
