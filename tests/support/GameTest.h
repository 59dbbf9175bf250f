#pragma once

#include <gmock/gmock.h>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/widgets/Text.h"
#include "game/state/Data.h"
#include "game/state/Milestone.h"
#include "pilot/Pilot.h"
#include "platform/Prefs.h"
#include "support/TempFolder.h"

namespace vm {

/// Plays the real game through the pilot. A test fails when the game logs an error that it didn't ask for,
/// when a text overflows after a press, or when the save holds a key that the registry doesn't know.
class GameTest : public testing::Test {
 protected:
  void TearDown() override;

  /// Starts the game, or quits and starts it again on the same folder, and waits for the title panel.
  /// `prefs` are laid over the save; over a new player's, when there is none yet.
  void Launch(const Json& prefs = Json::object());
  /// `Launch`, past the title panel and whatever pops up, to the plain home screen.
  void ReachHome(const Json& prefs = Json::object());
  void DismissPrompts();
  static Json Cleared(const std::vector<Milestone>& milestones);
  /// The lessons and the campaign cleared and a full wallet, with `more` laid over that.
  static Json LateSave(const Json& more = Json::object());

  /// Scrolls to the node if need be, taps it, and waits for fades to end.
  void Tap(Node& node);
  /// Taps the button that calls "Operation" or "Component.Operation", or shows this text.
  void Press(std::string_view callOrText);
  /// Presses at `from`, slides to `to` in four frames and lets go there, at once or after resting the finger.
  void Slide(Vec2 from, Vec2 to, double rest = 0);
  bool CanPress(std::string_view callOrText);
  Json Call(std::string_view component, std::string_view operation, const Json& arguments = Json::array());
  void Wait(double seconds) { pilot->Wait(seconds); }
  /// A command of the line protocol, which has to succeed.
  Json Do(const Json& command);

  Node& Field(std::string_view component, std::string_view name, size_t index = 0);
  std::string TextOf(std::string_view component, std::string_view name, size_t index = 0);
  static bool IsOpen(std::string_view component);
  static bool Shows(std::string_view partOfText);
  static void ExpectTextsToFit();
  /// Fails for every shown text of the other language: Japanese in an English run, an English sentence in a
  /// Japanese one.
  static void ExpectOneLanguage();
  /// Scrolls each list on screen whose bar shows to its start and its end, and fails for every item that the
  /// bar runs over there. It expects `lists` such lists, down or sideways.
  static void ExpectScrollBarsBesideTheirItems(size_t lists);
  /// Checks that every text fits. With VELLUMARK_SHOTS set to a folder, also saves NAME-LANGUAGE.png there.
  void Inspect(std::string_view name);

  // Each gives what has happened since it was last asked.
  std::vector<std::string> Sounds();
  std::vector<std::string> Errors();
  Json Events(const char* kind);

  TempFolder folder;
  DeviceOptions options{
      .dataFolder = folder.Path(), .language = "en", .manualClock = "2026-09-01T09:00:00", .seed = 1};
  std::optional<Pilot> pilot;

 private:
  void Quit();

  Json unasked = Json::object();
  std::set<std::string> givenKeys;
};

/// Visits screens once in each language.
template <class Fixture>
class TourOf : public Fixture, public testing::WithParamInterface<const char*> {
 protected:
  TourOf() { this->options.language = GetParam(); }
};
#define IN_BOTH_LANGUAGES(Suite)                                   \
  INSTANTIATE_TEST_SUITE_P(In, Suite, testing::Values("en", "ja"), \
                           [](const auto& info) { return info.param; })

using Tour = TourOf<GameTest>;

}  // namespace vm
