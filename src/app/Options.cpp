/*
 * Turns the command line into a map from option name to value, throwing at the first argument that
 * fits neither set.
 */
#include "app/Options.h"

#include <stdexcept>

namespace vm {

std::map<std::string, std::string> ReadOptions(std::span<char*> arguments,
                                               const std::set<std::string>& withValue,
                                               const std::set<std::string>& switches) {
  std::map<std::string, std::string> options;
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string argument = arguments[i];
    const size_t equals = argument.find('=');
    // "--data=x" gives the name "data"; without the leading dashes the name is empty and so
    // matches no named option.
    const std::string name = argument.starts_with("--") ? argument.substr(0, equals).substr(2) : "";
    if (switches.contains(name) && equals == std::string::npos) {
      // Indexing alone adds an empty value, so a switch shows by its presence.
      options[name];
      continue;
    }
    if (!withValue.contains(name)) throw std::runtime_error("unknown option '" + argument + "' (see --help)");
    if (equals != std::string::npos) {
      options[name] = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      options[name] = arguments[++i];
    }
    if (options[name].empty()) throw std::runtime_error("--" + name + " needs a value");
  }
  return options;
}

}  // namespace vm
