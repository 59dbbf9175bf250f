#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace vm {

/// The real server program on a loopback port, by default a free one, killed without warning when this goes.
class ServerProcess {
 public:
  explicit ServerProcess(const std::vector<std::string>& arguments, int port = 0);
  ~ServerProcess() { Kill(); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  void Kill();
  /// The memory that the process holds now.
  long ResidentKilobytes() const;

  std::string url;

 private:
  FILE* output = nullptr;
  pid_t process = 0;
};

}  // namespace vm
