#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Node.h"
#include "platform/Device.h"

namespace vm {

class Game;
class ScreenCapture;
using Json = nlohmann::json;

/// Plays the real game without a window, on a clock that moves only when told. What it cannot do, it throws.
class Pilot {
 public:
  static constexpr double kFrame = 1.0 / 60;

  /// Writes `prefs` into the save, starts the game and runs its first frame.
  explicit Pilot(DeviceOptions options, const Json& prefs = Json::object());
  ~Pilot();

  /// Carries out one command of the line protocol, and answers {"ok": ...}.
  Json Do(const Json& command);

  void Frame();
  void Wait(double seconds);
  void Tap(Node& node);
  void Drag(Node& from, Node& to);
  Json Call(std::string_view component, std::string_view operation, const Json& arguments = Json::array());
  /// The nodes bound to a field; `isList` says whether the field is one.
  NodeList Field(std::string_view component, std::string_view name, bool* isList = nullptr);
  /// The pressable button whose `click` calls "Operation" or "Component.Operation", or that shows this text.
  Node* FindButton(std::string_view callOrText);
  void Shot(const std::filesystem::path& file);
  /// `log`, `sounds`, `analytics` and `notifications` since last asked.
  Json TakeEvents();

  static Json Describe(Node& node);

 private:
  void Listen();

  Json events;
  std::unique_ptr<Game> game;
  std::unique_ptr<ScreenCapture> capture;
};

}  // namespace vm
