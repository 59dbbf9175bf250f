/*
 * Reaches the desktop session: notifications go out through a spawned gdbus process, and copied
 * text through SDL. A headless run uses neither, so a notification is just logged and a copy
 * counts as done.
 */
#include "platform/Desktop.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>
#include <vector>

#include "platform/Device.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace vm::Desktop {
namespace {

bool IsHeadless() { return Device::Current().Options().headless; }

/// A text as gdbus reads its arguments.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // Without the backslash, a quotation mark in a title would end the argument's string early.
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

/// Starts a program and doesn't wait for it.
void Launch(std::vector<std::string> words) {
  // These pointers lead into `words`, which therefore has to stay unchanged until the spawn
  // returns. The list must end with a null pointer.
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  // No shell is involved, so spaces and special characters in a word reach the program as they
  // are.
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0)
    return Log::Warning(Format("{0} could not be started: {1}.", words[0], std::strerror(error)));
  // A finished child stays a zombie until someone waits for it; a detached thread does that
  // without holding up the caller.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

void ShowNotification(const std::string& application, const std::string& title, const std::string& text) {
  Log::Info("Notification: " + title);
  if (IsHeadless()) return;
  Launch({"gdbus", "call", "--session", "--dest=org.freedesktop.Notifications",
          "--object-path=/org/freedesktop/Notifications", "--method=org.freedesktop.Notifications.Notify",
          Quoted(application), "uint32 0", Quoted("applications-games"), Quoted(title), Quoted(text),
          "@as []", "@a{sv} {}", "int32 -1"});
}

bool CopyToClipboard(const std::string& text) {
  return IsHeadless() || SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace vm::Desktop
