#pragma once

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "game/state/Data.h"
#include "platform/Device.h"

namespace vm {

/// One run of Vellumark on one device, with or without a window.
class Game {
 public:
  /// Opens the save. Nothing of the game runs until `Start`.
  explicit Game(DeviceOptions options);

  /// Loads the player's progress and the home scene, which starts in the first frame.
  void Start();

  Device device;
  Audio audio;
  std::optional<Data> data;
  Engine engine;
};

}  // namespace vm
