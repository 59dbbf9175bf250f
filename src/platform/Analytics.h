#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace vm {

/// A named event, with its parameters in the order sent.
struct AnalyticsEvent {
  using Parameter = std::pair<std::string, std::variant<int64_t, std::string>>;

  std::string name;
  std::vector<Parameter> parameters;

  /// One line: {"name":"gacha_exchange","parameters":{"card_id":7,"cost":30}}.
  std::string Json() const;
};

/// Keeps the newest events in the data folder, one JSON line each. Nothing leaves the device.
class Analytics {
 public:
  static constexpr uintmax_t kLargestFile = 256 * 1024;

  static Analytics& Current();
  static std::filesystem::path File();

  void Send(const AnalyticsEvent& event);

  std::function<void(const AnalyticsEvent&)> listener;

 private:
  bool complained = false;
};

}  // namespace vm
