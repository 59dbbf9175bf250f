#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace vm {

/// Keeps the system's sound driver loaded. Belongs to the main thread, and outlives any `Mixer`.
class SoundDriver {
 public:
  SoundDriver();
  ~SoundDriver();
  SoundDriver(const SoundDriver&) = delete;
  SoundDriver& operator=(const SoundDriver&) = delete;

 private:
  bool loaded = false;
};

/// Plays baked files on the sound device. Its calls may block: the game goes through `Audio`.
/// A missing device or file is silence.
class Mixer {
 public:
  /// Opens the device. `folder` holds effects/ and music/.
  explicit Mixer(std::filesystem::path folder);
  ~Mixer();

  void Open();
  /// Frees the device and all that is loaded, and remembers where the tune stood.
  void Close();

  void PlayEffect(const std::string& name);
  void PlayMusic(const std::string& name);
  void StopMusic();
  void SetGains(float effects, float music);

 private:
  struct Output;

  void StartTune();
  void ApplyGains();

  std::filesystem::path folder;
  std::unique_ptr<Output> output;  // Null while closed.
  std::string tune;
  double tuneSeconds = 0;
  float effectGain = 1;
  float musicGain = 1;
};

}  // namespace vm
