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
  /// Loads the module vellumark-mixer, with the sound library and its codecs, and opens the device.
  /// `folder` holds effects/ and music/. Throws std::runtime_error when the module is missing.
  static std::unique_ptr<Mixer> Make(const std::filesystem::path& folder);
  virtual ~Mixer() = default;

  virtual void Open() = 0;
  /// Frees the device and all that is loaded, and remembers where the tune stood.
  virtual void Close() = 0;

  virtual void PlayEffect(const std::string& name) = 0;
  virtual void PlayMusic(const std::string& name) = 0;
  virtual void StopMusic() = 0;
  virtual void SetGains(float effects, float music) = 0;
};

/// The entry of the module vellumark-mixer.
using MakeMixer = void(const std::filesystem::path& folder, std::unique_ptr<Mixer>& made);

}  // namespace vm
