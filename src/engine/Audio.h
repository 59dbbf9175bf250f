#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vm {

/// Overlapping effects and one looping tune. No call waits for the sound device, and none needs one.
class Audio {
 public:
  /// With `useDevice`, the device opens with the first sound or at `OpenDevice`, whichever comes first.
  explicit Audio(bool useDevice);
  ~Audio();

  /// Opening the device waits on the system's sound service; the start calls this where it has time to.
  void OpenDevice();

  /// These ask the sources under content/sound, so they hold before anything is baked.
  static bool HasEffect(std::string_view name);
  static bool HasMusic(std::string_view name);

  void PlayEffect(std::string_view name);
  /// An effect of the engine's own, such as the tick of a press: neither counted nor reported.
  void PlayFeedback(std::string_view name);
  /// Loops the tune from its start, even if it is the one playing.
  void PlayMusic(std::string_view name);
  void StopMusic();

  /// Volumes run from 0 to 1; anything else is brought into that range.
  void SetEffectVolume(float volume);
  void SetMusicVolume(float volume);
  void SetEffectMute(bool mute);
  void SetMusicMute(bool mute);
  /// Lets go of the device. The tune goes on from the same place afterwards.
  void SetSuspended(bool suspended);

  float EffectVolume() const { return effects.volume; }
  float MusicVolume() const { return music.volume; }
  bool EffectMute() const { return effects.mute; }
  bool MusicMute() const { return music.mute; }
  /// Empty when no tune plays.
  const std::string& CurrentMusic() const { return currentMusic; }
  int EffectsPlayed() const { return effectsPlayed; }

  /// Hears of every effect and tune that starts, with or without a device.
  std::function<void(std::string_view)> onPlayed;

 private:
  class Worker;
  struct Level {
    float volume = 1;
    bool mute = false;
    float Gain() const { return mute ? 0 : volume; }
  };

  /// The open device, opened if need be; null without one.
  Worker* Opened();
  void SendLevels();

  bool useDevice;
  std::unique_ptr<Worker> worker;  // Null until the device opens.
  Level effects;
  Level music;
  std::string currentMusic;
  int effectsPlayed = 0;
  bool isSuspended = false;
};

}  // namespace vm
