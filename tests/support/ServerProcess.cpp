/*
 * Starts the server through a shell pipe, reads its process id and address from the first output,
 * then steers it with signals and watches it through waitpid and the text files under /proc. The
 * constructor must have read the id before the rest can work. An id of 0 means that no process is
 * left to signal or wait for, and AwaitExit and Kill both reset it to that.
 */
#include "support/ServerProcess.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/Device.h"
#include "support/Children.h"

namespace vm {

ServerProcess::ServerProcess(const std::vector<std::string>& arguments, int port, int fileLimit) {
  const auto program = Device::AssetFolder().parent_path() / "bin" / "vellumark-cloud";
  const std::string limit = std::to_string(fileLimit);
  // It dies with the test, also when the test itself dies.
  std::string command = "echo $$; exec " +
                        (fileLimit > 0 ? "prlimit --nofile=" + limit + ":" + limit + " " : "") +
                        "setpriv --pdeathsig KILL '" + program.string() + "' --port " + std::to_string(port);
  for (const std::string& argument : arguments) command += " '" + argument + "'";
  // The shell prints its own id and then execs, as prlimit and setpriv do in turn, so the id stays
  // the same down to the server, which is a direct child that waitpid accepts.
  output = popen(command.c_str(), "r");
  char address[100] = "";
  // Blocks until the server has printed its line, so the url is known once the constructor
  // returns.
  EXPECT_EQ(fscanf(output, "%d Listening on %99s", &process, address), 2);
  url = address;
}

void ServerProcess::Signal(int signal) const {
  // kill with an id of 0 would signal the test's own process group.
  if (process <= 0) return;
  kill(process, signal);
  // Each thread stops on its own, a moment after the signal is sent.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (signal == SIGSTOP && !Stopped() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

bool ServerProcess::Stopped() const {
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/task")) {
    std::ifstream stat(task.path() / "stat");
    std::string line;
    std::getline(stat, line);
    // The name may hold parentheses itself, so the last one counts: in "7 (a) b) T 1" the state is
    // the T two places on. For an empty line, npos + 2 wraps around to 1, past the end, which
    // counts as not stopped.
    const size_t state = line.rfind(')') + 2;
    if (state >= line.size() || (line[state] != 't' && line[state] != 'T')) return false;
  }
  return true;
}

bool ServerProcess::AwaitExit(std::chrono::milliseconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  while (process > 0 && waitpid(process, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // waitpid has reaped the child, so the system may give its id to another process, which a later
  // Kill must not hit.
  process = 0;
  return true;
}

long ServerProcess::Status(const std::string& name) const {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    // From "VmRSS:   5120 kB", stol skips the blanks and stops at the unit, giving 5120.
    if (line.starts_with(name + ":")) return std::stol(line.substr(name.size() + 1));
  }
  return 0;
}

std::chrono::milliseconds ServerProcess::ProcessorTime() const {
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The fields after the program's name, which may hold spaces itself: the state, then ten others, then
  // the time in user mode and in the system, in clock ticks.
  std::istringstream fields(line.substr(line.rfind(')') + 1));
  std::string skipped;
  for (int i = 0; i < 11; ++i) fields >> skipped;
  long long user = 0, system = 0;
  fields >> user >> system;
  // At 100 ticks a second, 250 ticks are 2500 ms.
  return std::chrono::milliseconds((user + system) * 1000 / sysconf(_SC_CLK_TCK));
}

std::vector<pid_t> ServerProcess::Children() const {
  return process > 0 ? ChildrenOf(process) : std::vector<pid_t>();
}

void ServerProcess::Kill() {
  if (process > 0) kill(process, SIGKILL);
  process = 0;
  // pclose also waits for the child, so a killed server leaves no zombie. Clearing both fields
  // lets the destructor call this again.
  if (output) pclose(output);
  output = nullptr;
}

}  // namespace vm
