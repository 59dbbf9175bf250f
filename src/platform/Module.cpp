#include "platform/Module.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace vm {

void* ModuleEntry(const std::string& name, const char* entry) {
  const auto file = std::filesystem::read_symlink("/proc/self/exe").parent_path() / ("lib" + name + ".so");
  // Loaded once a process and never closed: dlopen counts and returns the same handle.
  void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* found = module ? dlsym(module, entry) : nullptr;
  if (found) return found;
  const char* why = dlerror();
  throw std::runtime_error("the program's module " + name + " can't be loaded: " + (why ? why : entry));
}

}  // namespace vm
