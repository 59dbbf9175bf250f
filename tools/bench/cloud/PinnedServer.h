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

#include "support/Exec.h"

namespace vm::bench {

/// A server program, and what the tables call it.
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

  PinnedServer(const PinnedServer&) = delete;
  PinnedServer& operator=(const PinnedServer&) = delete;

  /// The CPU time that the process has used so far, in its user and its system time together.
  double CpuSeconds() const {
    std::ifstream stat(Proc("stat"));
    std::string field;
    for (int i = 0; i < 13; ++i) stat >> field;  // The name holds no space.
    long user = 0, system = 0;
    stat >> user >> system;
    return static_cast<double>(user + system) / sysconf(_SC_CLK_TCK);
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
                                  int out) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(core, &cores);
    sched_setaffinity(0, sizeof cores, &cores);
    dup2(out, STDOUT_FILENO);
    vm::ExecProgram(program, std::move(arguments));
  }

  std::string Proc(const char* name) const { return "/proc/" + std::to_string(process) + "/" + name; }

  pid_t process = 0;
  FILE* output = nullptr;
};

}  // namespace vm::bench
