#pragma once

#include <exception>
#include <iostream>
#include <string>

namespace vm::cloud {

/// One line in the server's log.
inline void LogFault(const std::string& what) { std::cerr << "vellumark-cloud: " + what + "\n"; }

/// Runs a part of a request. What it throws is logged, once, and ends that part alone: the fallback gives
/// what happens instead.
template <class Call, class Fallback>
auto Contained(Call&& call, Fallback&& fallback) -> decltype(call()) {
  try {
    return call();
  } catch (const std::exception& error) {
    LogFault(error.what());
  } catch (...) {
    LogFault("a fault of no known kind");
  }
  return fallback();
}

}  // namespace vm::cloud
