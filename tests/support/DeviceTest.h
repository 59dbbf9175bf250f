#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Log.h"
#include "support/TempFolder.h"

namespace vm {

/// A headless device with an empty save and a manual clock, for tests that need no scene.
class DeviceTest : public testing::Test {
 protected:
  DeviceTest() {
    Log::SetListener([this](Log::Level level, std::string_view text) {
      if (level != Log::Level::Info) complaints.emplace_back(text);
    });
    RestartDevice();
  }

  ~DeviceTest() override {
    device.reset();
    Log::SetListener({});
  }

  /// Quits in good order and starts again on the same folder, with the clock as `options` has it.
  void RestartDevice() { device.emplace(options); }

  TempFolder folder;
  DeviceOptions options{.dataFolder = folder.Path(),
                        .language = "en",
                        .manualClock = "2026-03-01T09:00:00",
                        .seed = 1,
                        .headless = true};
  std::vector<std::string> complaints;  // The warnings and errors logged.
  std::optional<Device> device;
};

}  // namespace vm
