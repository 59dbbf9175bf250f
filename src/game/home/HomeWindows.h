#pragma once

#include <span>
#include <string_view>

namespace vm {

/// A window that the home screen owns.
struct HomeWindow {
  std::string_view field;
  std::string_view type;
};

/// In the order in which they are initialised.
std::span<const HomeWindow> HomeWindows();

}  // namespace vm
