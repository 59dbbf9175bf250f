// The deck editor with every kind of card owned and a full storage. The argument says how much of a frame is
// measured: 0 stops at the list of things to draw, and 1 also paints it, in software.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/display/Canvas.h"
#include "engine/display/Capture.h"
#include "engine/widgets/ScrollView.h"
#include "game/state/PlayerDeckData.h"
#include "pilot/Pilot.h"
#include "support/TempFolder.h"

namespace vm {
namespace {

constexpr auto kEditor = "DeckEditWindow";
constexpr int kCopies = 2500;
constexpr float kScrollPerFrame = 50;  // A brisk fling.

class Collector {
 public:
  explicit Collector(const benchmark::State& state) : paints(state.range(0) == 1) {
    pilot.Wait(0.3);
    pilot.Call("TitleManager", "OnStartButtonClicked");
    pilot.Wait(1);
    pilot.Call("Tutorial_Window", "CloseWindow");
    pilot.Wait(1);
    const auto& kinds = PlayerDeckData::CardDatasBySerialNum();
    for (const auto& [serial, card] : kinds)
      PlayerDeckData::ChangeStorageCardNum(serial, kCopies / static_cast<int>(kinds.size()) + 1);
    pilot.Frame();
    Draw();
  }

  void Draw() {
    if (paints) return capture.Draw(Engine::Get().Root());
    benchmark::DoNotOptimize(Canvas::Record(Engine::Get().Root()));
  }

  TempFolder folder;
  Pilot pilot{
      {.dataFolder = folder.Path(), .language = "en", .manualClock = "2026-09-01T09:00:00", .seed = 1}};

 private:
  ScreenCapture capture;
  bool paints;
};

/// The first opening of a run, when no card has been made or painted yet.
void DeckEditorOpens(benchmark::State& state) {
  Collector player(state);
  for (auto _ : state) {
    player.pilot.Call(kEditor, "OpenWindow");
    player.Draw();
  }
}
BENCHMARK(DeckEditorOpens)
    ->DenseRange(0, 1)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

/// One pass down the storage, so that every row is new.
void DeckEditorScrolls(benchmark::State& state) {
  Collector player(state);
  player.pilot.Call(kEditor, "OpenWindow");
  player.Draw();
  auto& view =
      dynamic_cast<ScrollView&>(*player.pilot.Field(kEditor, "storageCardsAreaTransform")[0]->Parent());
  std::chrono::duration<double, std::milli> worst{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    view.ScrollTo(view.Distance() + kScrollPerFrame);
    player.pilot.Frame();
    player.Draw();
    worst = std::max<decltype(worst)>(worst, std::chrono::steady_clock::now() - start);
  }
  state.counters["worst_ms"] = worst.count();
}
BENCHMARK(DeckEditorScrolls)->DenseRange(0, 1)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vm
