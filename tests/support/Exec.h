#pragma once

#include <unistd.h>

#include <string>
#include <vector>

namespace vm {

/// Turns a child that was just forked into the program, run with these arguments; the child ends when it
/// can't.
[[noreturn]] inline void ExecProgram(const std::string& program, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), program);
  std::vector<char*> words;
  for (std::string& word : arguments) words.push_back(word.data());
  words.push_back(nullptr);
  execv(program.c_str(), words.data());
  _exit(127);
}

}  // namespace vm
