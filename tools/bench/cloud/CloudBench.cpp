// Requests a second that the backup service answers for a mix of sign-ins, uploads and downloads: one process
// on SQLite, then 1, 2 and 4 processes on one PostgreSQL database, each process pinned to a core of its own.
// The load comes from the cores that are left, as from the players of many machines. Each server program is
// measured in turn on each setup, so that they meet the same machine; then the memory that one process takes
// to hold many idle connections.
//
//   vellumark-cloud-bench DATABASE_URL SECONDS NAME=SERVER_PROGRAM...

#include <httplib.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "support/Exec.h"
#include "support/LoopbackSocket.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int kMostProcesses = 4;
constexpr int kClients = 64;
constexpr size_t kRecordBytes = 16 * 1024;
// Of each ten requests: one sign-in, four uploads, five downloads.
constexpr int kMixLength = 10;
constexpr int kUploadsInMix = 4;
constexpr int kIdleConnections = 1000;
constexpr auto kSettling = std::chrono::seconds(2);  // For the server to take every connection in.

struct Setup {
  const char* store;
  int processes;
};

/// A server program, and what the table calls it.
struct Program {
  std::string name;
  std::string path;
};

/// A server process on a core of its own, stopped when this goes.
class PinnedServer {
 public:
  PinnedServer(const std::string& program, const std::vector<std::string>& arguments, int core) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
    process = fork();
    if (process == 0) Become(program, arguments, core, pipeEnds[1]);
    close(pipeEnds[1]);
    output = fdopen(pipeEnds[0], "r");
    char address[100] = "";
    if (fscanf(output, "Listening on %99s", address) != 1)
      throw std::runtime_error("the server didn't start");
    url = address;
  }

  ~PinnedServer() {
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
    fclose(output);
  }

  /// The CPU time that the process has used so far.
  double CpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string field;
    for (int i = 0; i < 13; ++i) stat >> field;  // The name holds no space.
    long user = 0, system = 0;
    stat >> user >> system;
    return static_cast<double>(user + system) / sysconf(_SC_CLK_TCK);
  }

  /// A number from the process's status, in the unit that it comes in there.
  long Status(const std::string& name) const {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with(name + ":")) return std::stol(line.substr(name.size() + 1));
    }
    return 0;
  }

  uint16_t Port() const { return static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))); }

  std::string url;

 private:
  [[noreturn]] static void Become(const std::string& program, std::vector<std::string> arguments, int core,
                                  int out) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(core, &cores);
    sched_setaffinity(0, sizeof cores, &cores);
    dup2(out, STDOUT_FILENO);
    vm::ExecProgram(program, std::move(arguments));
  }

  pid_t process = 0;
  FILE* output = nullptr;
};

/// One player of the load, who goes to the processes in turn, as a load balancer would send it.
class Player {
 public:
  Player(const std::vector<std::string>& urls, std::string email, std::string address)
      : email(std::move(email)), address(std::move(address)) {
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
  /// The balancer's turn is one for all players: a turn of each player's own would fall into step with the
  /// mix and send every sign-in to the same process. The clients are made once: making one reads its address
  /// with std::regex, whose locale all threads take turns at.
  httplib::Client& NextClient() {
    static std::atomic<size_t> balancerTurn = 0;
    return *clients[balancerTurn++ % clients.size()];
  }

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

struct Memory {
  long restingKb = 0;
  long holdingKb = 0;
  long threads = 0;
  int held = 0;  // The connections still open when the memory was read.
};

/// The resident memory of one process on SQLite, at rest and with many connections that send nothing.
Memory IdleMemory(const Program& program) {
  char folder[] = "/tmp/vellumark-bench-XXXXXX";
  if (!mkdtemp(folder)) throw std::runtime_error("no temporary folder");
  Memory memory;
  {
    const PinnedServer server(program.path, {"--port", "0", "--data", folder}, 0);
    std::this_thread::sleep_for(kSettling);
    memory.restingKb = server.Status("VmRSS");
    std::vector<std::unique_ptr<vm::LoopbackSocket>> idle;
    for (int i = 0; i < kIdleConnections; ++i) {
      idle.push_back(std::make_unique<vm::LoopbackSocket>(server.Port(), 1 + i));
    }
    std::this_thread::sleep_for(kSettling);
    memory.holdingKb = server.Status("VmRSS");
    memory.threads = server.Status("Threads");
    memory.held = std::ranges::count_if(idle, [](const auto& line) { return line->IsOpen(); });
  }
  std::filesystem::remove_all(folder);
  return memory;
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

void PrintMemory(const std::vector<Program>& programs, const std::vector<Memory>& memory) {
  std::printf("\n%-8s %14s %28s %8s %6s\n", "server", "at rest (MB)",
              ("with " + std::to_string(kIdleConnections) + " idle connections (MB)").c_str(), "threads",
              "held");
  for (size_t p = 0; p < programs.size(); ++p) {
    std::printf("%-8s %14.1f %28.1f %8ld %6d\n", programs[p].name.c_str(), memory[p].restingKb / 1024.0,
                memory[p].holdingKb / 1024.0, memory[p].threads, memory[p].held);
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
  std::vector<Memory> memory;
  for (const Program& program : programs) memory.push_back(IdleMemory(program));
  PrintSpeed(programs, setups, figures);
  PrintMemory(programs, memory);
}
