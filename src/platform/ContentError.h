#pragma once

#include <stdexcept>

namespace vm {

/// A fault in a content file. The message is one line that starts with the file and the place in it.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace vm
