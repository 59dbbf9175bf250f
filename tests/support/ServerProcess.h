#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace vm {

/// The real server program on a loopback port, by default a free one, killed without warning when this goes.
class ServerProcess {
 public:
  /// With a fileLimit, it may open no more than that many files, whatever it asks for.
  explicit ServerProcess(const std::vector<std::string>& arguments, int port = 0, int fileLimit = 0);
  ~ServerProcess() { Kill(); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  void Kill();
  /// Sends it a signal: SIGSTOP and SIGCONT freeze it and let it go on, as a paused machine would. Returns
  /// after SIGSTOP once every thread of it has stopped.
  void Signal(int signal) const;
  /// Whether it has ended, by itself or from a signal, within the patience.
  bool AwaitExit(std::chrono::milliseconds patience);
  /// The memory that the process holds now, and the most that it has held.
  long ResidentKilobytes() const { return Status("VmRSS"); }
  long PeakKilobytes() const { return Status("VmHWM"); }
  /// The time that the process has spent on the processors so far, its own and the system's on its behalf.
  std::chrono::milliseconds ProcessorTime() const;
  /// The processes that it started and that are still there.
  std::vector<pid_t> Children() const;

  std::string url;

 private:
  bool Stopped() const;
  long Status(const std::string& name) const;

  FILE* output = nullptr;
  pid_t process = 0;
};

}  // namespace vm
