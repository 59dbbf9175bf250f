#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/Engine.h"
#include "engine/display/Canvas.h"
#include "engine/display/Capture.h"
#include "pilot/Pilot.h"
#include "support/TempFolder.h"

namespace vm {

/// A new player's game at the home screen, to be measured.
class BenchGame {
 public:
  /// Whether `Draw` stops at the list of things to draw, or also paints it, in software.
  enum Drawing { kListed, kPainted };

  explicit BenchGame(int64_t drawing = kListed, const Json& prefs = Json::object())
      : pilot(
            {.dataFolder = folder.Path(), .language = "en", .manualClock = "2026-09-01T09:00:00", .seed = 1},
            prefs),
        paints(drawing == kPainted) {
    pilot.Wait(0.3);
    pilot.Call("TitleManager", "OnStartButtonClicked");
    pilot.Wait(1);
    pilot.Call("Tutorial_Window", "CloseWindow");
    pilot.Wait(1);
    Draw();
  }

  void Draw() {
    if (paints) return capture.Draw(Engine::Get().Root());
    benchmark::DoNotOptimize(Canvas::Record(Engine::Get().Root()));
  }

  /// Runs and draws one frame, and gives the milliseconds of processor time that it took.
  double TimeFrame() {
    const std::clock_t start = std::clock();
    pilot.Frame();
    Draw();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  }

  void StartBattle(int stage) {
    pilot.Do({{"do", "start"}, {"type", "Normal"}, {"stage", stage}, {"level", "Easy"}});
  }

  TempFolder folder;
  Pilot pilot;

 private:
  ScreenCapture capture;
  bool paints;
};

}  // namespace vm
