#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vm {

/// The processes that this one started and that are still there, ended or not yet waited for.
inline std::vector<pid_t> ChildrenOf(pid_t parent) {
  std::vector<pid_t> children;
  std::error_code gone;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", gone)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    // "pid (name) state ppid ...": the name may hold spaces and brackets of its own, but never after the
    // last.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    pid_t of = 0;
    if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &of) == 2 && of == parent) {
      children.push_back(std::stoi(name));
    }
  }
  return children;
}

}  // namespace vm
