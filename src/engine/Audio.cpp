/*
 * Keeps the levels and the current tune on the caller's side, and hands the sound work to one
 * worker thread as jobs, run in the order they were posted. The worker is made by the first sound
 * or by OpenDevice; until then the setters only store their values, which OpenDevice posts as the
 * first job. Without a device, effects are still counted and reported.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/Mixer.h"
#include "platform/Device.h"
#include "platform/Log.h"

namespace vm {
namespace {

bool HasSource(std::string_view folder, std::string_view name, std::string_view extension) {
  // With an error code, a missing folder gives false instead of an exception.
  std::error_code ignored;
  auto file = Device::ContentFolder() / "sound" / folder / std::string(name).append(extension);
  return std::filesystem::is_regular_file(file, ignored);
}

/// Also turns a NaN into silence.
float ValidVolume(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0; }

}  // namespace

/// Runs the mixer on a thread of its own, so that opening the device and decoding never hold up a frame.
class Audio::Worker {
 public:
  using Job = std::function<void(Mixer&)>;

  void Post(Job job) {
    std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    posted.notify_one();
  }

 private:
  void Run(std::stop_token stop) {
    std::unique_ptr<Mixer> mixer;
    try {
      mixer = Mixer::Make(Device::AssetFolder() / "sound");
    } catch (const std::runtime_error& error) {
      Log::Error(std::string("No sound: ") + error.what());
    }
    // Without a mixer, jobs are still taken and dropped, so the queue doesn't grow. An empty job
    // ends the loop.
    while (Job job = NextJob(stop)) {
      if (mixer) job(*mixer);
    }
  }

  Job NextJob(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // After a stop request this still returns true while jobs remain, so those already queued run
    // before the thread ends.
    if (!posted.wait(lock, stop, [this] { return !jobs.empty(); })) return nullptr;
    Job job = std::move(jobs.front());
    jobs.pop_front();
    return job;
  }

  SoundDriver driver;
  std::mutex mutex;
  std::condition_variable_any posted;
  std::deque<Job> jobs;
  // Declared last: it starts once the queue and the mutex exist, and is joined before they are
  // destroyed.
  std::jthread thread{[this](std::stop_token stop) { Run(stop); }};
};

Audio::Audio(bool useDevice) : useDevice(useDevice) {}

Audio::~Audio() = default;

void Audio::OpenDevice() {
  if (!useDevice || worker) return;
  worker = std::make_unique<Worker>();
  SendLevels();
  // A suspension from before the worker existed posted nothing, so it is passed on here.
  if (isSuspended) worker->Post(&Mixer::Close);
}

Audio::Worker* Audio::Opened() {
  OpenDevice();
  return worker.get();
}

bool Audio::HasEffect(std::string_view name) {
  return HasSource("effects", name, ".sox") || HasSource("effects", name, ".abc");
}

bool Audio::HasMusic(std::string_view name) { return HasSource("music", name, ".abc"); }

void Audio::PlayEffect(std::string_view name) {
  ++effectsPlayed;
  PlayFeedback(name);
  if (onPlayed) onPlayed(name);
}

void Audio::PlayFeedback(std::string_view name) {
  // The job owns a copy of the name, as it may run after the caller's text is gone.
  if (Worker* device = Opened())
    device->Post([name = std::string(name)](Mixer& mixer) { mixer.PlayEffect(name); });
}

void Audio::PlayMusic(std::string_view name) {
  currentMusic = name;
  if (Worker* device = Opened()) device->Post([name = currentMusic](Mixer& mixer) { mixer.PlayMusic(name); });
  if (onPlayed) onPlayed(name);
}

// Nothing plays until the device opens, and the settings go to it as it does.
void Audio::StopMusic() {
  currentMusic.clear();
  if (worker) worker->Post(&Mixer::StopMusic);
}

void Audio::SetEffectVolume(float volume) {
  effects.volume = ValidVolume(volume);
  SendLevels();
}

void Audio::SetMusicVolume(float volume) {
  music.volume = ValidVolume(volume);
  SendLevels();
}

void Audio::SetEffectMute(bool mute) {
  effects.mute = mute;
  SendLevels();
}

void Audio::SetMusicMute(bool mute) {
  music.mute = mute;
  SendLevels();
}

void Audio::SetSuspended(bool suspended) {
  if (std::exchange(isSuspended, suspended) == suspended) return;
  if (worker) worker->Post(suspended ? &Mixer::Close : &Mixer::Open);
}

void Audio::SendLevels() {
  if (!worker) return;
  // Copies, so that the worker never reads fields which the caller may be changing.
  worker->Post(
      [effects = effects, music = music](Mixer& mixer) { mixer.SetGains(effects.Gain(), music.Gain()); });
}

}  // namespace vm
