#include "Footprint.h"

#include <httplib.h>

#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <thread>

#include "Crowd.h"
#include "Rows.h"
#include "support/Certificate.h"
#include "support/TempFolder.h"
#include "support/TlsSocket.h"

namespace vm::bench {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

constexpr size_t kLargeBodyBytes = 4 * 1024 * 1024;  // The largest body that the service takes.
constexpr int kIdleConnections = 1000;
constexpr int kStrangers = 400;
constexpr int kUploads = 16;
constexpr int kDownloads = 600;
constexpr int kUnreadDownloads = 500;
constexpr int kOpeners = 8;  // Threads that open the idle TLS connections, well within the time for headers.
constexpr auto kSettling = 2s;  // For the server to take every connection in, or to let them go.
constexpr auto kStrangersPatience = 15s;
constexpr auto kRound = 200ms;
constexpr auto kDownloadsPatience = 60s;
constexpr auto kGone = 5s;  // How long after a crowd has gone its memory is read.
// The sources of the loopback addresses, apart for each crowd.
constexpr uint32_t kIdleSources = 1;
constexpr uint32_t kStrangerSources = 2001;
constexpr uint32_t kDownloadSources = 3001;
constexpr uint32_t kUnreadSources = 4001;
constexpr uint32_t kUnreadAddresses = 4;  // Each under the cap of connections of one address.

double Megabytes(long kb) { return kb / 1024.0; }

/// A time below 0 stands for a failure.
std::string Milliseconds(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f ms", ms);
  return ms < 0 ? "failed" : text;
}

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

/// A server of the program on SQLite in a folder of its own, on the first core.
struct SqliteServer {
  explicit SqliteServer(const Program& program, const std::vector<std::string>& more = {})
      : server(program.path, Joined({"--port", "0", "--data", folder.Path().string()}, more), 0) {}

  TempFolder folder;
  PinnedServer server;
};

/// Idle TLS connections, each shaken hands with and from an address of its own.
std::vector<std::unique_ptr<TlsSocket>> IdleTls(uint16_t port) {
  std::vector<std::unique_ptr<TlsSocket>> idle(kIdleConnections);
  std::vector<std::jthread> openers;
  for (int first = 0; first < kOpeners; ++first) {
    openers.emplace_back([&, first] {
      for (int i = first; i < kIdleConnections; i += kOpeners) {
        idle[i] = std::make_unique<TlsSocket>(port, kIdleSources + i);
      }
    });
  }
  return idle;
}

/// What a process that speaks TLS holds at rest, with idle TLS connections, and a while after they have gone.
IdleCrowd HoldIdleTls(const Program& program) {
  const TempFolder folder;
  const Certificate certificate(folder.Path());
  const SqliteServer process(program, {"--cert", certificate.certificate, "--key", certificate.key});
  const PinnedServer& server = process.server;
  IdleCrowd crowd;
  std::this_thread::sleep_for(kSettling);
  crowd.restingKb = server.Status("VmRSS");
  {
    const std::vector<std::unique_ptr<TlsSocket>> idle = IdleTls(server.Port());
    crowd.idleHeld = std::ranges::count_if(idle, [](const auto& line) { return line->connected; });
    std::this_thread::sleep_for(kSettling);
    crowd.idleKb = server.Status("VmRSS");
    crowd.threads = server.Status("Threads");
  }
  std::this_thread::sleep_for(kGone);
  crowd.goneKb = server.Status("VmRSS");
  return crowd;
}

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
    std::tie(path, token) = SignUp("large@bench.test");
    if (!Upload(record)) throw std::runtime_error("a large record couldn't be stored");
    std::tie(otherPath, otherToken) = SignUp("other@bench.test");
    const auto small = http.Put(otherPath, {{"Authorization", "Bearer " + otherToken}},
                                json{{"data", "small"}}.dump(), "application/json");
    if (!small || small->status != 200) throw std::runtime_error("a small record couldn't be stored");
  }

  /// The new account's record path and token.
  std::pair<std::string, std::string> SignUp(const std::string& email) {
    const auto answer =
        http.Post("/signup", json{{"email", email}, {"password", "bench"}}.dump(), "application/json");
    if (!answer || answer->status != 200) throw std::runtime_error("the sign-up of " + email + " failed");
    const json user = json::parse(answer->body);
    return {"/users/" + user["uid"].get<std::string>() + "/playerPrefs", user["token"]};
  }

  /// Another player's download of a small record, and whether it was answered 200.
  bool DownloadOther() {
    const auto answer = http.Get(otherPath, {{"Authorization", "Bearer " + otherToken}});
    return answer && answer->status == 200;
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
  std::string otherPath;
  std::string otherToken;
};

/// Adds to the figures the memory while many downloads of the record are held, none read, and how long
/// another player's download takes meanwhile.
void HoldUnreadDownloads(RecordKeeper& keeper, LargeRecords& records) {
  const PinnedServer& server = keeper.Server();
  server.ResetPeak();
  std::vector<std::unique_ptr<LoopbackSocket>> unread;
  for (int i = 0; i < kUnreadDownloads; ++i) {
    unread.push_back(std::make_unique<LoopbackSocket>(server.Port(), kUnreadSources + i % kUnreadAddresses));
    unread.back()->Send(keeper.Download());
  }
  // Until the server has begun every answer, or would begin no more.
  const auto end = std::chrono::steady_clock::now() + kStrangersPatience;
  while (std::chrono::steady_clock::now() < end &&
         std::ranges::any_of(unread, [](const auto& line) { return line->IsOpen(); })) {
    std::this_thread::sleep_for(kRound);
  }
  records.unreadKb = server.Status("VmRSS");
  records.unreadPeakKb = server.Status("VmHWM");
  const auto asked = std::chrono::steady_clock::now();
  const bool answered = keeper.DownloadOther();
  records.otherMs =
      answered ? std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count()
               : -1;
  for (const auto& line : unread) {
    const std::string answer = line->ReadHeaders(1s);
    ++records.unreadAnswered[answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0];
  }
}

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
  Holding holding;
  {
    const SqliteServer process(program);
    const PinnedServer& server = process.server;
    std::this_thread::sleep_for(kSettling);
    holding.plain.restingKb = server.Status("VmRSS");
    {
      std::vector<std::unique_ptr<LoopbackSocket>> idle;
      for (int i = 0; i < kIdleConnections; ++i) {
        idle.push_back(std::make_unique<LoopbackSocket>(server.Port(), kIdleSources + i));
      }
      std::this_thread::sleep_for(kSettling);
      holding.plain.idleKb = server.Status("VmRSS");
      holding.plain.threads = server.Status("Threads");
      holding.plain.idleHeld = std::ranges::count_if(idle, [](const auto& line) { return line->IsOpen(); });
    }
    HoldStrangers(server, holding);
    std::this_thread::sleep_for(kGone);
    holding.plain.goneKb = server.Status("VmRSS");
  }
  holding.tls = HoldIdleTls(program);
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
    HoldUnreadDownloads(*keepers[p], records[p]);
  }
  return records;
}

void PrintHolding(const std::vector<Program>& programs, const std::vector<Holding>& holding) {
  std::printf(
      "\n| server | resident memory at rest | with %s idle connections | each | threads | idle ones held |"
      " with %s unfinished 4 MB uploads from strangers | highest meanwhile | uploads held | answers |"
      " %lld s after the crowds have gone | above its rest |\n",
      Count(kIdleConnections).c_str(), Count(kStrangers).c_str(), static_cast<long long>(kGone.count()));
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  for (size_t p = 0; p < programs.size(); ++p) {
    for (const bool tls : {false, true}) {
      const Holding& row = holding[p];
      const IdleCrowd& crowd = tls ? row.tls : row.plain;
      std::printf("| %s%s | %.1f MB | %.1f MB | %.1f KB | %ld | %d | ", programs[p].name.c_str(),
                  tls ? ", TLS" : "", Megabytes(crowd.restingKb), Megabytes(crowd.idleKb),
                  static_cast<double>(crowd.idleKb - crowd.restingKb) / kIdleConnections, crowd.threads,
                  crowd.idleHeld);
      if (tls) {
        std::printf("| | | | ");
      } else {
        std::printf("%.1f MB | %.1f MB | %d | %s | ", Megabytes(row.strangersKb),
                    Megabytes(row.strangersPeakKb), row.strangersHeld,
                    Answers(row.strangersAnswered).c_str());
      }
      std::printf("%.1f MB | %.1f MB |\n", Megabytes(crowd.goneKb),
                  Megabytes(crowd.goneKb - crowd.restingKb));
    }
  }
}

void PrintLargeRecords(const std::vector<Program>& programs, const std::vector<LargeRecords>& records) {
  std::printf(
      "\n| server | CPU time of one 4 MB upload | against %s | uploads stored |"
      " resident memory before %d downloads of it | highest meanwhile | after they have gone |"
      " above what it was before | downloads whole |\n",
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

void PrintUnreadDownloads(const std::vector<Program>& programs, const std::vector<LargeRecords>& records) {
  std::printf(
      "\n| server | resident memory with %d unread downloads of a 4 MB record | highest meanwhile |"
      " answers | another player's download meanwhile |\n",
      kUnreadDownloads);
  std::printf("|---|---|---|---|---|\n");
  for (size_t p = 0; p < programs.size(); ++p) {
    const LargeRecords& row = records[p];
    std::printf("| %s | %.1f MB | %.1f MB | %s | %s |\n", programs[p].name.c_str(), Megabytes(row.unreadKb),
                Megabytes(row.unreadPeakKb), Answers(row.unreadAnswered).c_str(),
                Milliseconds(row.otherMs).c_str());
  }
}

}  // namespace vm::bench
