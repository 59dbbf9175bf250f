#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace vm {

struct DeviceState;

struct DeviceOptions {
  std::filesystem::path dataFolder;  // Empty: the user's XDG data folder.
  std::string language;              // "ja", "en_US.UTF-8"... Empty: the system locale.
  std::string cloudUrl;              // Empty: the backup service runs inside the game.
  std::string manualClock;           // A local "2026-03-01T09:00:00". Empty: the system clock.
  std::optional<uint32_t> seed;      // Overrides whatever the game seeds its generator with.
  bool headless = false;             // Leaves the desktop alone: no browser, clipboard or notification.
};

/// The machine that one run of the game has. `Prefs`, `Clock`, `Random` and `Log` work while it lives.
class Device {
 public:
  /// Throws std::runtime_error with one clear line when the folder can't be used or another copy holds it.
  explicit Device(DeviceOptions options);
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  static Device& Current();
  static std::filesystem::path AssetFolder();
  static std::filesystem::path ContentFolder();

  const DeviceOptions& Options() const { return options; }
  std::filesystem::path DataFolder() const;
  std::filesystem::path CacheFolder() const;
  /// The two-letter code of the device language.
  std::string Language() const;
  /// An address without a scheme is a page under the content folder. Returns the full address, which is all
  /// that a player has where no browser opens.
  const std::string& OpenWebPage(const std::string& address);
  /// The full addresses asked for in this run.
  const std::vector<std::string>& OpenedPages() const { return openedPages; }

  /// The one T of this run, made on first use. Stands in for statics, so that a test can restart the game.
  template <class T>
  T& Single() {
    for (const auto& [type, object] : singles) {
      if (type == typeid(T)) return *static_cast<T*>(object.get());
    }
    auto made = std::make_shared<T>();
    singles.emplace_back(typeid(T), made);
    return *made;
  }

 private:
  friend struct DeviceState;

  DeviceOptions options;
  std::unique_ptr<DeviceState> state;
  std::vector<std::string> openedPages;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> singles;
};

}  // namespace vm
