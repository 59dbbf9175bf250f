#pragma once

#include <string_view>

namespace vm {

/// The answer of the start-up check of the analytics and backup services.
struct DependencyStatus {
  bool available;
  std::string_view name;
};

/// Both services are part of the program; all that they need is a data folder to write in.
DependencyStatus CheckCloudDependencies();

}  // namespace vm
