#include "engine/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <list>

namespace vm {
namespace {

constexpr int kSampleRate = 32000;  // The rate of the baked files, so nothing is resampled here.
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 12;
constexpr size_t kEffectCacheBytes = 2 << 20;
/// Copies of one effect that start closer than this would only add up and clip.
constexpr Uint64 kRetriggerMilliseconds = 30;

struct Effect {
  std::string name;
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples;
  Uint64 quietUntil = 0;
};

/// The effects played last, decoded, newest first.
class EffectCache {
 public:
  Effect* Find(const std::filesystem::path& folder, const std::string& name) {
    if (auto found = std::ranges::find(effects, name, &Effect::name); found != effects.end()) {
      effects.splice(effects.begin(), effects, found);
      return &effects.front();
    }
    Effect loaded{name, {Mix_LoadWAV((folder / (name + ".ogg")).c_str()), Mix_FreeChunk}};
    if (!loaded.samples) return nullptr;
    bytes += loaded.samples->alen;
    while (bytes > kEffectCacheBytes && !effects.empty()) {
      bytes -= effects.back().samples->alen;
      effects.pop_back();
    }
    return &effects.emplace_front(std::move(loaded));
  }

 private:
  std::list<Effect> effects;
  size_t bytes = 0;
};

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

int MixerVolume(float gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

}  // namespace

SoundDriver::SoundDriver() {
  SilenceAlsa();
  loaded = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

SoundDriver::~SoundDriver() {
  if (loaded) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

struct Mixer::Output {
  EffectCache effects;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
};

Mixer::Mixer(std::filesystem::path folder) : folder(std::move(folder)) { Open(); }

Mixer::~Mixer() { Close(); }

void Mixer::Open() {
  if (output || !SDL_WasInit(SDL_INIT_AUDIO)) return;
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) return;
  output = std::make_unique<Output>();
  Mix_AllocateChannels(kVoices);
  ApplyGains();
  StartTune();
}

void Mixer::Close() {
  if (!output) return;
  if (output->stream) tuneSeconds = std::max(0.0, Mix_GetMusicPosition(output->stream.get()));
  output.reset();
  Mix_CloseAudio();
}

void Mixer::PlayEffect(const std::string& name) {
  if (!output || effectGain == 0) return;
  Effect* effect = output->effects.Find(folder / "effects", name);
  if (!effect || SDL_GetTicks64() < effect->quietUntil) return;
  effect->quietUntil = SDL_GetTicks64() + kRetriggerMilliseconds;
  int freeVoice = Mix_GroupAvailable(-1);
  Mix_PlayChannel(freeVoice >= 0 ? freeVoice : Mix_GroupOldest(-1), effect->samples.get(), 0);
}

void Mixer::PlayMusic(const std::string& name) {
  StopMusic();
  tune = name;
  StartTune();
}

void Mixer::StopMusic() {
  tune.clear();
  tuneSeconds = 0;
  if (output) output->stream.reset();
}

void Mixer::SetGains(float effects, float music) {
  effectGain = effects;
  musicGain = music;
  ApplyGains();
}

void Mixer::StartTune() {
  if (!output || tune.empty()) return;
  output->stream.reset(Mix_LoadMUS((folder / "music" / (tune + ".ogg")).c_str()));
  if (output->stream) Mix_FadeInMusicPos(output->stream.get(), -1, 0, tuneSeconds);
}

void Mixer::ApplyGains() {
  if (!output) return;
  Mix_Volume(-1, MixerVolume(effectGain));
  Mix_VolumeMusic(MixerVolume(musicGain));
}

}  // namespace vm
