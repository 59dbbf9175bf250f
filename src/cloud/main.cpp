#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

#include "cloud/Addresses.h"
#include "cloud/HashingProcesses.h"
#include "cloud/HttpServer.h"
#include "cloud/PostgresDatabase.h"
#include "cloud/SqliteDatabase.h"

namespace {

constexpr char kUsage[] =
    R"(Usage: vellumark-cloud (--data DIR | --database URL) --port N [--host ADDRESS] [--cert FILE --key FILE]
                       [--trusted-proxy ADDRESS[,ADDRESS...]] [--connections-per-address N]
                       [--body-budget MB]

Keeps Vellumark accounts and their backups.

  --data DIR       keep everything in SQLite, in this folder, for this one process
  --database URL   keep everything in PostgreSQL, which any number of processes may share:
                   postgresql://USER@HOST:PORT/NAME, or postgresql:///?service=NAME; also read from
                   VELLUMARK_DATABASE. The password comes from the password file (PGPASSFILE,
                   ~/.pgpass) or the service file, never from the address; PGPASSWORD works too, but
                   other programs of the same user can read it
  --port N         the port to listen on; 0 picks a free one
  --host ADDRESS   the address to listen on (default: 127.0.0.1)
  --cert FILE      a PEM certificate chain, to speak HTTPS
  --key FILE       its private key
  --trusted-proxy ADDRESS
                   load balancers whose X-Forwarded-For header names the player; from anyone else the
                   header is ignored
  --connections-per-address N
                   connections that one address, or one IPv6 /64, may hold at once (default: 128);
                   any beyond are closed at once. A trusted proxy may hold any number
  --body-budget MB what the bodies of the requests held at once may take together (default: 256, at
                   least 8); an upload beyond it is answered 503, to try again after a few seconds

A request that can't start within 10 seconds of coming in whole is answered 503 with Retry-After, without
being run. On SIGTERM or SIGINT the server stops listening, answers every request that has come in or is
coming in, and exits; what is still open 20 seconds after the signal is cut.
)";

// Processes that hash passwords, each with 19 MB while it hashes.
constexpr size_t kMostHashingProcesses = 8;

struct Arguments {
  std::string dataFolder;
  std::string database;
  vm::cloud::ServerOptions server;
};

int ParsePort(std::string_view text) {
  uint16_t port = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
  if (error != std::errc() || end != text.end()) throw std::invalid_argument("--port takes 0 to 65535");
  return port;
}

size_t ParseConnections(std::string_view text, size_t otherwise) {
  if (text.empty()) return otherwise;
  size_t count = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
  if (error != std::errc() || end != text.end() || count == 0) {
    throw std::invalid_argument("--connections-per-address takes a whole number above 0");
  }
  return count;
}

/// At least two of the largest uploads.
size_t ParseMegabytes(std::string_view text, const char* option) {
  uint32_t megabytes = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), megabytes);
  if (error != std::errc() || end != text.end() || megabytes < 8 || megabytes > 1024 * 1024) {
    throw std::invalid_argument(std::string(option) + " takes 8 to 1048576 megabytes");
  }
  return size_t{megabytes} << 20;
}

std::vector<std::string> ParseProxies(const std::string& list) {
  if (list.empty()) return {};
  const std::vector<std::string> proxies = vm::cloud::SplitList(list);
  for (const std::string& proxy : proxies) {
    if (vm::cloud::NormalAddress(proxy).empty()) {
      throw std::invalid_argument("--trusted-proxy takes IP addresses, not " + proxy);
    }
  }
  return proxies;
}

void Check(const Arguments& arguments, const std::string& port) {
  if (!arguments.dataFolder.empty() && !arguments.database.empty()) {
    throw std::invalid_argument("--data and --database (or VELLUMARK_DATABASE) don't go together");
  }
  if ((arguments.dataFolder.empty() && arguments.database.empty()) || port.empty()) {
    throw std::invalid_argument("--port and one of --data or --database are needed");
  }
  if (arguments.server.certificate.empty() != arguments.server.key.empty()) {
    throw std::invalid_argument("--cert and --key go together");
  }
}

Arguments Parse(const std::vector<std::string>& words) {
  Arguments arguments;
  std::string port, proxies, connections, budget;
  const std::map<std::string, std::string*> options = {{"--data", &arguments.dataFolder},
                                                       {"--database", &arguments.database},
                                                       {"--port", &port},
                                                       {"--host", &arguments.server.host},
                                                       {"--cert", &arguments.server.certificate},
                                                       {"--key", &arguments.server.key},
                                                       {"--trusted-proxy", &proxies},
                                                       {"--connections-per-address", &connections},
                                                       {"--body-budget", &budget}};
  for (size_t i = 0; i < words.size(); i += 2) {
    if (!options.contains(words[i])) throw std::invalid_argument("unknown option " + words[i]);
    if (i + 1 == words.size() || words[i + 1].empty())
      throw std::invalid_argument(words[i] + " needs a value");
    *options.at(words[i]) = words[i + 1];
  }
  const char* fromEnvironment = std::getenv("VELLUMARK_DATABASE");
  if (arguments.database.empty() && fromEnvironment) arguments.database = fromEnvironment;
  Check(arguments, port);
  arguments.server.port = ParsePort(port);
  arguments.server.trustedProxies = ParseProxies(proxies);
  arguments.server.connectionsPerAddress =
      ParseConnections(connections, arguments.server.connectionsPerAddress);
  if (!budget.empty()) arguments.server.bodyBudget = ParseMegabytes(budget, "--body-budget");
  return arguments;
}

std::unique_ptr<vm::cloud::Database> OpenDatabase(const Arguments& arguments) {
  if (arguments.database.empty()) return std::make_unique<vm::cloud::SqliteDatabase>(arguments.dataFolder);
  return std::make_unique<vm::cloud::PostgresDatabase>(arguments.database);
}

/// The most file descriptors that the system lets a process have, whatever its limit says.
rlim_t SystemFileLimit() {
  std::ifstream file("/proc/sys/fs/nr_open");
  rlim_t most = 0;
  return file >> most ? most : RLIM_INFINITY;
}

/// Each connection takes a file descriptor, and the usual allowance of 1024 is soon spent. A hard limit
/// without end can't be the soft one: the soft one then goes as high as the system allows.
void RaiseFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  const rlim_t most = limit.rlim_max == RLIM_INFINITY ? SystemFileLimit() : limit.rlim_max;
  if (limit.rlim_cur >= most) return;
  limit.rlim_cur = most;
  if (setrlimit(RLIMIT_NOFILE, &limit) != 0) std::cerr << "vellumark-cloud: can't raise the file limit\n";
}

/// Large records, read and answered by many threads, would otherwise stay with the allocator once freed: a
/// fixed threshold keeps each in memory of its own, given back to the system as soon as it goes.
void ReturnLargeBlocks() { mallopt(M_MMAP_THRESHOLD, 256 * 1024); }

/// Memory that a crowd of connections has freed stays with the allocator, scattered among what is still in
/// use, unless it is given back: once a second, when the allocator keeps more than a little free, all of it
/// goes back to the system. That takes the allocator's locks for a moment, so it is done on a thread of its
/// own, and only when there is much to give.
std::jthread GiveBackFreedMemory() {
  return std::jthread([](std::stop_token stop) {
    constexpr size_t kMostKeptFree = 4 * 1024 * 1024;
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any tick;
    while (!stop.stop_requested()) {
      tick.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
      if (mallinfo2().fordblks > kMostKeptFree) malloc_trim(0);
    }
  });
}

/// One for each core that the process may run on, up to the most: each hashes as fast as a core can.
size_t HashingProcessCount() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  const int usable = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
  return std::clamp<size_t>(usable, 1, kMostHashingProcesses);
}

void ServeUntilStopped(const Arguments& arguments) {
  RaiseFileLimit();
  ReturnLargeBlocks();
  // Blocked before any thread starts, so that only the wait below sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const std::jthread givingBack = GiveBackFreedMemory();
  // The same program as this one, whatever has become of its file since.
  vm::cloud::BackupService service(OpenDatabase(arguments), std::make_unique<vm::cloud::HashingProcesses>(
                                                                "/proc/self/exe", HashingProcessCount()));
  vm::cloud::HttpServer server(service, arguments.server);
  std::cout << "Listening on " << server.Url() << std::endl;
  int received = 0;
  sigwait(&stopSignals, &received);
  server.Finish();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words == std::vector<std::string>{vm::cloud::kHashingWord})
    return vm::cloud::ServeHashing(STDIN_FILENO);
  if (words == std::vector<std::string>{"--help"}) {
    std::cout << kUsage;
    return 0;
  }
  try {
    ServeUntilStopped(Parse(words));
    return 0;
  } catch (const std::invalid_argument& error) {
    std::cerr << "vellumark-cloud: " << error.what() << " (see --help)\n";
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "vellumark-cloud: " << error.what() << "\n";
    return 1;
  }
}
