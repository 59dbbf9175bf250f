#pragma once

#include <string>

namespace vm {

/// Finds `entry` in the module `name`, a library built beside the program and loaded the first time one of
/// its entries is asked for. What a module links costs the start nothing. Throws std::runtime_error when
/// the module or the entry is missing.
void* ModuleEntry(const std::string& name, const char* entry);

/// The same, as a function of the type that the module declares for it.
template <class Function>
Function* ModuleFunction(const std::string& name, const char* entry) {
  return reinterpret_cast<Function*>(ModuleEntry(name, entry));
}

}  // namespace vm
