// Requests a second that the backup service answers for a mix of sign-ins, uploads and downloads: one process
// on SQLite, then 1, 2 and 4 processes on one PostgreSQL database, each process pinned to a core of its own.
// The load comes from the cores that are left, as from the players of many machines. Each server program is
// measured in turn on each setup, so that they meet the same machine. Then, for each program, what one
// process on SQLite holds at rest, with many idle connections, plain or over TLS, with many unfinished large
// uploads from strangers, and a while after each crowd has gone; and what records of the largest size cost
// it: the CPU time of an upload, the memory around many downloads at once, and while many downloads that
// nobody reads are held; and what a burst of sign-ins does to one process with eight cores. The tables come
// out as rows for the README.
//
//   vellumark-cloud-bench DATABASE_URL SECONDS NAME=SERVER_PROGRAM...

#include <httplib.h>
#include <sched.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Footprint.h"
#include "SignIns.h"

namespace {

using namespace vm::bench;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int kMostProcesses = 4;
constexpr int kClients = 64;
constexpr size_t kRecordBytes = 16 * 1024;
// Of each ten requests: one sign-in, four uploads, five downloads.
constexpr int kMixLength = 10;
constexpr int kUploadsInMix = 4;

struct Setup {
  const char* store;
  int processes;
};

/// One player of the load, who goes to a process chosen at random for each request, as a load balancer would
/// send it.
class Player {
 public:
  Player(const std::vector<std::string>& urls, std::string email, std::string address)
      : email(std::move(email)), address(std::move(address)), chance(std::hash<std::string>()(this->email)) {
    for (const std::string& url : urls) {
      clients.push_back(std::make_unique<httplib::Client>(url));
      clients.back()->set_tcp_nodelay(true);  // Else each body waits for the headers' acknowledgement.
      clients.back()->set_read_timeout(60);
    }
  }

  bool SignUp() { return Enter("/signup"); }

  /// Makes the next request of the mix and tells whether it was answered as it should be.
  bool Next(const std::string& record) {
    const int step = turn++ % kMixLength;
    if (step == 0) return Enter("/signin");
    httplib::Client& http = NextClient();
    const httplib::Headers headers = {{"Authorization", "Bearer " + token}, {"X-Forwarded-For", address}};
    const auto answer =
        step <= kUploadsInMix ? http.Put(path, headers, record, "application/json") : http.Get(path, headers);
    return answer && answer->status == 200;
  }

 private:
  /// At random: a turn of each player's own would fall into step with the mix and send every sign-in to the
  /// same process, and one turn for all players fell into step with it too, once hashes were made one at a
  /// time: of two processes, one took 163 sign-ins and the other 76 in the same 4 seconds. The clients are
  /// made once: making one reads its address with std::regex, whose locale all threads take turns at.
  httplib::Client& NextClient() { return *clients[chance() % clients.size()]; }

  bool Enter(const char* door) {
    httplib::Client& http = NextClient();
    const httplib::Headers headers = {{"X-Forwarded-For", address}};  // One network signs up only so many.
    const auto answer =
        http.Post(door, headers, json{{"email", email}, {"password", "bench"}}.dump(), "application/json");
    if (!answer || answer->status != 200) return false;
    const json user = json::parse(answer->body);
    token = user["token"];
    path = "/users/" + user["uid"].get<std::string>() + "/playerPrefs";
    return true;
  }

  std::vector<std::unique_ptr<httplib::Client>> clients;
  const std::string email;
  const std::string address;
  std::minstd_rand chance;
  std::string token;
  std::string path;
  int turn = 1;  // The first sign-in is the sign-up.
};

struct Figures {
  double perSecond = 0;
  long refused = 0;
  double serverBusy = 0;  // The share of their cores that the server processes used.
  double loadCores = 0;   // How many cores the load generator used, to show that it kept up.
};

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

using Servers = std::vector<std::unique_ptr<PinnedServer>>;

double ServerSeconds(const Servers& servers) {
  double sum = 0;
  for (const auto& server : servers) sum += server->CpuSeconds();
  return sum;
}

Figures Load(const Servers& servers, const std::string& prefix, double seconds) {
  std::vector<std::string> urls;
  for (const auto& server : servers) urls.push_back(server->url);
  const std::string record = json{{"data", std::string(kRecordBytes, 'A')}}.dump();
  std::vector<std::unique_ptr<Player>> players;
  // Each from an address of its own, in the range set aside for benchmarks, which the proxy names.
  for (int i = 0; i < kClients; ++i) {
    players.push_back(std::make_unique<Player>(urls, prefix + std::to_string(i) + "@bench.test",
                                               "198.18.0." + std::to_string(i + 1)));
  }
  for (const auto& player : players) {
    if (!player->SignUp()) throw std::runtime_error("a sign-up failed");
  }
  std::atomic<long> answered = 0, refused = 0;
  const double cpuBefore = CpuSeconds(), serverBefore = ServerSeconds(servers);
  const auto start = Clock::now();
  const auto end =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  {
    std::vector<std::jthread> clients;
    for (const auto& player : players) {
      clients.emplace_back([&] {
        while (Clock::now() < end) ++(player->Next(record) ? answered : refused);
      });
    }
  }
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  return {answered / elapsed, refused.load(),
          (ServerSeconds(servers) - serverBefore) / elapsed / servers.size(),
          (CpuSeconds() - cpuBefore) / elapsed};
}

Figures Measure(const Setup& setup, const Program& program, const std::string& database, double seconds) {
  char folder[] = "/tmp/vellumark-bench-XXXXXX";
  if (!mkdtemp(folder)) throw std::runtime_error("no temporary folder");
  const bool sqlite = std::string(setup.store) == "SQLite";
  // Behind a load balancer on this machine, which names the players' addresses.
  const std::vector<std::string> arguments = {"--port",
                                              "0",
                                              "--trusted-proxy",
                                              "127.0.0.1",
                                              sqlite ? "--data" : "--database",
                                              sqlite ? folder : database};
  Servers servers;
  for (int core = 0; core < setup.processes; ++core) {
    servers.push_back(std::make_unique<PinnedServer>(program.path, arguments, core));
  }
  const std::string prefix = program.name + "-" + setup.store + std::to_string(setup.processes) + "-" +
                             std::to_string(getpid()) + "-";
  const Figures figures = Load(servers, prefix, seconds);
  servers.clear();
  std::filesystem::remove_all(folder);
  return figures;
}

/// One client socket for each idle connection, and more.
void RaiseFileLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

std::vector<Program> ReadPrograms(char** words, int count) {
  std::vector<Program> programs;
  for (int i = 0; i < count; ++i) {
    const std::string word = words[i];
    const size_t equals = word.find('=');
    if (equals == std::string::npos) throw std::invalid_argument("a program is NAME=PATH, not " + word);
    programs.push_back({word.substr(0, equals), word.substr(equals + 1)});
  }
  return programs;
}

void PrintSpeed(const std::vector<Program>& programs, const std::vector<Setup>& setups,
                const std::vector<std::vector<Figures>>& figures) {
  std::printf("%-8s %-11s %9s %11s %10s %10s %8s %12s %12s %10s\n", "server", "store", "processes",
              "requests/s", "vs one PG", "vs first", "refused", "server busy", "server ms/r", "load cores");
  for (size_t p = 0; p < programs.size(); ++p) {
    for (size_t i = 0; i < setups.size(); ++i) {
      const Figures& row = figures[p][i];
      // The server's CPU time for each request answered.
      const double cpuMs = row.serverBusy * setups[i].processes / row.perSecond * 1000;
      std::printf("%-8s %-11s %9d %11.0f %9.2fx %9.2fx %8ld %11.0f%% %12.2f %10.2f\n",
                  programs[p].name.c_str(), setups[i].store, setups[i].processes, row.perSecond,
                  row.perSecond / figures[p][1].perSecond, row.perSecond / figures[0][i].perSecond,
                  row.refused, row.serverBusy * 100, cpuMs, row.loadCores);
    }
  }
}

/// The rows of the README's table: each program's requests a second, each later one against the first, and
/// the last against itself on one PostgreSQL process.
void PrintSpeedRows(const std::vector<Program>& programs, const std::vector<Setup>& setups,
                    const std::vector<std::vector<Figures>>& figures) {
  std::string head = "| store | processes |", rule = "|---|---|";
  for (const Program& program : programs) head += " requests a second, " + program.name + " |";
  for (size_t p = 1; p < programs.size(); ++p)
    head += " " + programs[p].name + " against " + programs[0].name + " |";
  head += " " + programs.back().name + " against one on PostgreSQL |";
  for (size_t column = 0; column < 2 * programs.size(); ++column) rule += "---|";
  std::printf("\n%s\n%s\n", head.c_str(), rule.c_str());
  const std::vector<Figures>& last = figures.back();
  for (size_t i = 0; i < setups.size(); ++i) {
    std::printf("| %s | %d |", setups[i].store, setups[i].processes);
    for (size_t p = 0; p < programs.size(); ++p) std::printf(" %.0f |", figures[p][i].perSecond);
    for (size_t p = 1; p < programs.size(); ++p)
      std::printf(" %.2f× |", figures[p][i].perSecond / figures[0][i].perSecond);
    std::printf(" %.2f× |\n", last[i].perSecond / last[1].perSecond);
  }
}

/// Keeps the load generator, and what it starts, off the servers' cores.
void KeepOffServerCores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  for (int core = kMostProcesses;
       core < CPU_SETSIZE && core < static_cast<int>(std::thread::hardware_concurrency()); ++core) {
    CPU_SET(core, &cores);
  }
  sched_setaffinity(0, sizeof cores, &cores);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "Usage: vellumark-cloud-bench DATABASE_URL SECONDS NAME=SERVER_PROGRAM...\n";
    return 2;
  }
  const double seconds = std::stod(argv[2]);
  const std::vector<Program> programs = ReadPrograms(argv + 3, argc - 3);
  KeepOffServerCores();
  RaiseFileLimit();
  const std::vector<Setup> setups = {
      {"SQLite", 1}, {"PostgreSQL", 1}, {"PostgreSQL", 2}, {"PostgreSQL", kMostProcesses}};
  std::vector<std::vector<Figures>> figures(programs.size());
  for (const Setup& setup : setups) {
    for (size_t p = 0; p < programs.size(); ++p) {
      figures[p].push_back(Measure(setup, programs[p], argv[1], seconds));
    }
  }
  std::vector<Holding> holding;
  for (const Program& program : programs) holding.push_back(MeasureHolding(program));
  const std::vector<LargeRecords> records = MeasureLargeRecords(programs);
  const std::vector<SignInBurst> bursts = MeasureSignInBursts(programs);
  PrintSpeed(programs, setups, figures);
  PrintSpeedRows(programs, setups, figures);
  PrintHolding(programs, holding);
  PrintLargeRecords(programs, records);
  PrintUnreadDownloads(programs, records);
  PrintSignInBursts(programs, bursts);
}
