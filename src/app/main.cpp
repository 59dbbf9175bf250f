#include <iostream>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/display/Display.h"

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
  vm::Game game({.dataFolder = options["data"], .language = options["lang"], .cloudUrl = options["cloud"]});
  vm::Display display("Vellumark", "bookmarklet:gold");
  game.Start();
  display.Run(game.engine);
} catch (const std::exception& error) {
  std::cerr << "vellumark: " << error.what() << '\n';
  return 1;
}
