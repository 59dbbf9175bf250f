#include <malloc.h>

#include <future>
#include <iostream>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/art/Theme.h"
#include "engine/display/Display.h"
#include "game/define/Definitions.h"
#include "game/home/TitleManager.h"
#include "platform/Clock.h"

namespace {

constexpr const char* kUsage = R"(Usage: vellumark [OPTION]...
  --data DIR    where the save lives (default: vellumark/ in your XDG data folder)
  --lang CODE   ja for Japanese, anything else for English (default: the system locale)
  --cloud URL   the backup server (default: a backup kept in the data folder)
  --help        show this
  --version     show the version
)";

}  // namespace

int main(int argc, char** argv) try {
  auto options = vm::ReadOptions({argv, argv + argc}, {"data", "lang", "cloud"}, {"help", "version"});
  if (options.contains("help") || options.contains("version")) {
    std::cout << (options.contains("help") ? kUsage : "Vellumark " VELLUMARK_VERSION "\n");
    return 0;
  }
  // Read beside the save and the scenes. Should either fail, the game's own first use says why.
  const auto reading = std::async(std::launch::async, [] { vm::Definitions::Get(); });
  const auto drawing = std::async(std::launch::async, [] { vm::Theme::Get(); });
  vm::Game game({.dataFolder = options["data"], .language = options["lang"], .cloudUrl = options["cloud"]});
  // The start sequence waits a moment in the dark: time enough to open the window and the sound device, and
  // to paint the title.
  game.Start();
  game.engine.Frame(0);  // Loads the home scene.
  game.engine.Frame(0);  // Begins the wait.
  const double lastFrame = vm::Clock::Monotonic();
  vm::Display display("Vellumark", "bookmarklet:gold");
  game.audio.OpenDevice();
  display.Prepare(game.engine.Root(), vm::Find<vm::TitleManager>()->TitlePanel());
  malloc_trim(0);  // Gives back what loading and painting have used.
  display.Run(game.engine, lastFrame);
} catch (const std::exception& error) {
  std::cerr << "vellumark: " << error.what() << '\n';
  return 1;
}
