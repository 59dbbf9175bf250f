#pragma once

#include <functional>
#include <string_view>

/// The log. Warnings and errors go to standard error unless a listener takes the lines instead.
namespace vm::Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
/// An empty listener restores the default. Works with or without a device.
void SetListener(std::function<void(Level, std::string_view)> listener);

}  // namespace vm::Log
