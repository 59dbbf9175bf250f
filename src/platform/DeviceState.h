#pragma once

#include <filesystem>
#include <optional>

#include "platform/DateTime.h"
#include "platform/Device.h"
#include "platform/PrefStore.h"

namespace vm {

/// Keeps other copies of the game out of a folder. The system lets go of it even when the game is killed.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor = -1;
};

/// What `Prefs`, `Clock` and `Random` keep for one run. Only this floor includes it.
struct DeviceState {
  explicit DeviceState(const DeviceOptions& options);
  static DeviceState& Current();
  /// Null when no device lives.
  static DeviceState* Find();

  std::optional<DateTime> manualUtc;
  double leftoverTicks = 0;  // A sixtieth of a second is not a whole number of ticks.
  uint64_t generator = 0;
  std::filesystem::path folder;
  FolderLock lock;
  PrefStore store;
};

}  // namespace vm
