// The deck editor with a full storage. The argument is a `BenchGame::Drawing`.
#include "bench/BenchGame.h"
#include "engine/widgets/ScrollView.h"
#include "game/state/PlayerDeckData.h"

namespace vm {
namespace {

constexpr auto kEditor = "DeckEditWindow";
constexpr int kCopies = 2500;
constexpr float kScrollPerFrame = 50;  // A brisk fling.

/// A player who owns every kind of card.
struct Collector : BenchGame {
  explicit Collector(const benchmark::State& state) : BenchGame(state.range(0)) {
    const auto& kinds = PlayerDeckData::CardDatasBySerialNum();
    for (const auto& [serial, card] : kinds)
      PlayerDeckData::ChangeStorageCardNum(serial, kCopies / static_cast<int>(kinds.size()) + 1);
    pilot.Frame();
  }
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
  double worst = 0;
  for (auto _ : state) {
    view.ScrollTo(view.Distance() + kScrollPerFrame);
    worst = std::max(worst, player.TimeFrame());
  }
  state.counters["worst_ms"] = worst;
}
BENCHMARK(DeckEditorScrolls)->DenseRange(0, 1)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vm
