#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vm {

struct AdError {
  int code = 0;
  std::string message;
};

/// One source of adverts.
struct AdAdapter {
  std::string name;
  bool ready = false;
  int latency = 0;  // Milliseconds.
  std::string description;
};

/// The advertising service. Its only adverts are the game's own, so it needs no network.
class AdService {
 public:
  /// Gives the error, when there is one.
  std::optional<AdError> Load(const std::string& unitId) const {
    if (!failLoads) return std::nullopt;
    return AdError{kNoFill, "No advert for " + unitId};
  }

  void SetBannerShown(bool shown) {
    bannerShown = shown;
    if (onBannerChanged) onBannerChanged();
  }
  bool IsBannerShown() const { return bannerShown; }

  std::vector<AdAdapter> adapters = {
      {.name = "HouseAdapter", .ready = true, .description = "The game's own notices"}};
  /// Set by the view that draws the banner.
  std::function<void()> onBannerChanged;
  /// For tests.
  bool failLoads = false;

 private:
  static constexpr int kNoFill = 3;

  bool bannerShown = false;
};

}  // namespace vm
