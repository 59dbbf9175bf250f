#pragma once

#include <string_view>

namespace vm {

/// Runs one of the story viewer's openers, as a control bound to it would. Without a viewer, nothing.
void TellTale(std::string_view opener);

}  // namespace vm
