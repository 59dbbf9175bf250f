/*
 * Reads device options from the command line, starts one pilot and feeds it standard input line by
 * line. Each answer is written before the next line is read. An exception from startup or from a
 * command ends the run with status 1.
 */
#include <fstream>
#include <iostream>

#include "app/Options.h"
#include "pilot/Pilot.h"

namespace {

constexpr const char* kUsage =
    "Usage: vellumark-pilot --data DIR [--prefs FILE] [--lang CODE] [--now 2026-03-01T09:00:00] [--seed N] "
    "[--cloud URL]\nReads one JSON command a line and answers each with one line. See docs/pilot.md.\n";

}  // namespace

int main(int argc, char** argv) try {
  using vm::Json;
  auto options = vm::ReadOptions({argv, argv + argc}, {"data", "prefs", "lang", "now", "seed", "cloud"});
  if (options.contains("help")) {
    std::cout << kUsage;
    return 0;
  }
  if (!options.contains("data")) throw std::runtime_error("--data is required");
  vm::DeviceOptions device{options["data"], options["lang"], options["cloud"], options["now"]};
  if (options.contains("seed")) device.seed = Json::parse(options["seed"]).get<uint32_t>();
  vm::Pilot pilot(device,
                  options.contains("prefs") ? Json::parse(std::ifstream(options["prefs"])) : Json::object());
  for (std::string line; std::getline(std::cin, line);) {
    if (line.empty()) continue;
    // With exceptions off, malformed JSON becomes a discarded value, which Do receives like a
    // command.
    const Json answer = pilot.Do(Json::parse(line, nullptr, false));
    // Invalid UTF-8 is replaced, as dump would otherwise throw; endl flushes, so a caller waiting
    // on a pipe gets its answer.
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
} catch (const std::exception& error) {
  std::cerr << "vellumark-pilot: " << error.what() << '\n';
  return 1;
}
