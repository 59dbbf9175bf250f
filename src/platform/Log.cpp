/*
 * Sends each line through Write, which hands it to the process's one listener if there is one.
 * Without a listener, warnings and errors go to standard error and information is dropped.
 */
#include "platform/Log.h"

#include <iostream>

namespace vm::Log {
namespace {

std::function<void(Level, std::string_view)> currentListener;

void Write(Level level, std::string_view text) {
  if (currentListener) {
    currentListener(level, text);
  } else if (level != Level::Info) {
    std::cerr << (level == Level::Warning ? "warning: " : "error: ") << text << '\n';
  }
}

}  // namespace

void Info(std::string_view text) { Write(Level::Info, text); }
void Warning(std::string_view text) { Write(Level::Warning, text); }
void Error(std::string_view text) { Write(Level::Error, text); }

void SetListener(std::function<void(Level, std::string_view)> listener) {
  currentListener = std::move(listener);
}

}  // namespace vm::Log
