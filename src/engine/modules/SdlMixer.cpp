/*
 * Plays effects and one looping tune through SDL_mixer. What depends on the open device lives in
 * `output`, while the tune, its position and the gains are kept outside it, so that Close followed
 * by Open resumes the music where it stopped. Calls made while closed are harmless: effects are
 * dropped, and music and gains are remembered until Open applies them.
 */
#include "engine/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <list>

namespace vm {
namespace {

constexpr int kSampleRate = 32000;  // The rate of the baked files, so nothing is resampled here.
// 1024 frames at 32000 a second make 32 ms of sound per buffer.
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
      // Splicing relinks the list node without moving the effect, so pointers to it stay valid.
      effects.splice(effects.begin(), effects, found);
      return &effects.front();
    }
    Effect loaded{name, {Mix_LoadWAV((folder / (name + ".ogg")).c_str()), Mix_FreeChunk}};
    if (!loaded.samples) return nullptr;
    bytes += loaded.samples->alen;
    // Room is made before the new effect goes in, so one that is larger than the whole budget
    // still gets cached, alone. Mix_FreeChunk stops any channel that is playing an evicted chunk.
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

int MixerVolume(float gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

/// The mixer on SDL_mixer.
class SdlMixer : public Mixer {
 public:
  explicit SdlMixer(std::filesystem::path folder) : folder(std::move(folder)) { Open(); }
  ~SdlMixer() override { Close(); }

  void Open() override;
  void Close() override;
  void PlayEffect(const std::string& name) override;
  void PlayMusic(const std::string& name) override;
  void StopMusic() override;
  void SetGains(float effects, float music) override;

 private:
  struct Output {
    EffectCache effects;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
  };

  void StartTune();
  void ApplyGains();

  std::filesystem::path folder;
  std::unique_ptr<Output> output;  // Null while closed.
  std::string tune;
  double tuneSeconds = 0;
  float effectGain = 1;
  float musicGain = 1;
};

}  // namespace

void SdlMixer::Open() {
  if (output || !SDL_WasInit(SDL_INIT_AUDIO)) return;
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) return;
  output = std::make_unique<Output>();
  Mix_AllocateChannels(kVoices);
  // Gains go first, so that the tune starts at the right volume.
  ApplyGains();
  StartTune();
}

void SdlMixer::Close() {
  if (!output) return;
  // The position has to be read before the stream is freed. SDL_mixer reports -1 when it cannot
  // tell, which becomes a start from the beginning.
  if (output->stream) tuneSeconds = std::max(0.0, Mix_GetMusicPosition(output->stream.get()));
  // Chunks and music must be freed while the device is still open.
  output.reset();
  Mix_CloseAudio();
}

void SdlMixer::PlayEffect(const std::string& name) {
  if (!output || effectGain == 0) return;
  Effect* effect = output->effects.Find(folder / "effects", name);
  // A repeat inside the window is dropped, not delayed: after a start at 1000 ms, the next one
  // counts from 1030 ms.
  if (!effect || SDL_GetTicks64() < effect->quietUntil) return;
  effect->quietUntil = SDL_GetTicks64() + kRetriggerMilliseconds;
  int freeVoice = Mix_GroupAvailable(-1);
  // With all twelve voices busy, the new effect replaces the one that has played longest.
  Mix_PlayChannel(freeVoice >= 0 ? freeVoice : Mix_GroupOldest(-1), effect->samples.get(), 0);
}

void SdlMixer::PlayMusic(const std::string& name) {
  StopMusic();
  tune = name;
  StartTune();
}

void SdlMixer::StopMusic() {
  tune.clear();
  tuneSeconds = 0;
  if (output) output->stream.reset();
}

void SdlMixer::SetGains(float effects, float music) {
  effectGain = effects;
  musicGain = music;
  ApplyGains();
}

void SdlMixer::StartTune() {
  if (!output || tune.empty()) return;
  output->stream.reset(Mix_LoadMUS((folder / "music" / (tune + ".ogg")).c_str()));
  // Loops without end, with no fade, from `tuneSeconds`, which is zero unless Close saved a
  // position.
  if (output->stream) Mix_FadeInMusicPos(output->stream.get(), -1, 0, tuneSeconds);
}

void SdlMixer::ApplyGains() {
  if (!output) return;
  Mix_Volume(-1, MixerVolume(effectGain));
  Mix_VolumeMusic(MixerVolume(musicGain));
}

extern "C" void VellumarkMakeMixer(const std::filesystem::path& folder, std::unique_ptr<Mixer>& made) {
  made = std::make_unique<SdlMixer>(folder);
}

}  // namespace vm
