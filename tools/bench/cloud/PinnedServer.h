#pragma once

#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/Children.h"
#include "support/Exec.h"

namespace vm::bench {

/// A server program, and what the tables call it.
struct Program {
  std::string name;
  std::string path;
};

/// A server process on cores of its own, by default one, stopped when this goes.
class PinnedServer {
 public:
  PinnedServer(const std::string& program, const std::vector<std::string>& arguments, int core,
               int cores = 1) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
    process = fork();
    if (process == 0) Become(program, arguments, core, cores, pipeEnds[1]);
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

  PinnedServer(const PinnedServer&) = delete;
  PinnedServer& operator=(const PinnedServer&) = delete;

  /// The CPU time that the process, and those that it started, have used so far, in their user and their
  /// system time together.
  double CpuSeconds() const {
    double seconds = CpuSeconds(process, true);
    for (const pid_t child : ChildrenOf(process)) seconds += CpuSeconds(child, false);
    return seconds;
  }

  /// A number from the process's status, in the unit that it comes in there.
  long Status(const std::string& name) const {
    std::ifstream status(Proc("status"));
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with(name + ":")) return std::stol(line.substr(name.size() + 1));
    }
    return 0;
  }

  /// Starts the highest resident memory (the status's VmHWM) again from what the process holds now.
  void ResetPeak() const { std::ofstream(Proc("clear_refs")) << "5"; }

  /// The bytes that have come in on the process's connections and that it hasn't read yet. It listens on
  /// 127.0.0.1, whose connections stand in the table of IPv4 ones.
  size_t UnreadBytes() const {
    char ours[20];
    std::snprintf(ours, sizeof ours, "0100007F:%04X", Port());
    size_t bytes = 0;
    std::ifstream sockets("/proc/net/tcp");
    std::string line;
    std::getline(sockets, line);  // The heads of the columns.
    while (std::getline(sockets, line)) {
      // "  0: 0100007F:1F90 0100007F:D3A2 01 00000000:0000A000 ...": the addresses, the state, the queues.
      std::istringstream fields(line);
      std::string slot, local, remote, state, queues;
      fields >> slot >> local >> remote >> state >> queues;
      if (local == ours && state == "01")
        bytes += std::stoul(queues.substr(queues.find(':') + 1), nullptr, 16);
    }
    return bytes;
  }

  uint16_t Port() const { return static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))); }

  std::string url;

 private:
  [[noreturn]] static void Become(const std::string& program, std::vector<std::string> arguments, int core,
                                  int cores, int out) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int i = core; i < core + cores; ++i) CPU_SET(i, &set);
    sched_setaffinity(0, sizeof set, &set);
    dup2(out, STDOUT_FILENO);
    vm::ExecProgram(program, std::move(arguments));
  }

  std::string Proc(const char* name) const { return "/proc/" + std::to_string(process) + "/" + name; }

  /// With those of its children that have ended and that it has waited for, when asked.
  static double CpuSeconds(pid_t process, bool endedChildren) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string field;
    for (int i = 0; i < 13; ++i) stat >> field;  // The names hold no space.
    long user = 0, system = 0, childrenUser = 0, childrenSystem = 0;
    stat >> user >> system >> childrenUser >> childrenSystem;
    const long ticks = user + system + (endedChildren ? childrenUser + childrenSystem : 0);
    return static_cast<double>(ticks) / sysconf(_SC_CLK_TCK);
  }

  pid_t process = 0;
  FILE* output = nullptr;
};

}  // namespace vm::bench
