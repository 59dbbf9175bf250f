#pragma once

#include <map>
#include <set>
#include <span>
#include <string>

namespace vm {

/// Reads "--name value", "--name=value" and bare switches. Throws std::runtime_error for anything else.
std::map<std::string, std::string> ReadOptions(std::span<char*> arguments,
                                               const std::set<std::string>& withValue,
                                               const std::set<std::string>& switches = {"help"});

}  // namespace vm
