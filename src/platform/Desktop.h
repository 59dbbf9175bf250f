#pragma once

#include <string>

/// The desktop around the game's window. A headless device leaves it alone, and nothing here uses a shell.
namespace vm::Desktop {

void ShowNotification(const std::string& application, const std::string& title, const std::string& text);
bool CopyToClipboard(const std::string& text);

}  // namespace vm::Desktop
