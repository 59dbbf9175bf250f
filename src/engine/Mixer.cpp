#include "engine/Mixer.h"

#include <SDL.h>

#include "platform/Module.h"

namespace vm {
namespace {

/// Without a sound card, ALSA would print a page of complaints of its own.
void SilenceAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* library = SDL_LoadObject("libasound.so.2");
  void* setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr;
  struct Quiet {
    static void Ignore(const char*, int, const char*, int, const char*, ...) {}
  };
  if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(Quiet::Ignore);
}

}  // namespace

SoundDriver::SoundDriver() {
  SilenceAlsa();
  loaded = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

SoundDriver::~SoundDriver() {
  if (loaded) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<Mixer> Mixer::Make(const std::filesystem::path& folder) {
  // The sound library brings a dozen codecs and synthesisers with it, which the start need not wait for.
  std::unique_ptr<Mixer> made;
  ModuleFunction<MakeMixer>("vellumark-mixer", "VellumarkMakeMixer")(folder, made);
  return made;
}

}  // namespace vm
