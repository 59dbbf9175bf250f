#include "bench/BenchGame.h"
#include "game/state/Data.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

constexpr int kFramesToSettle = 60;

/// The longest frame of coming home from a battle. The arguments are a `BenchGame::Drawing` and the number of
/// recorded clears.
void HomeLoads(benchmark::State& state) {
  BenchGame game(state.range(0));
  const std::string home(Engine::Get().SceneName());
  ClearList& clears = Data::instance->clearStages;
  for (int clear = 0; clear < state.range(1); ++clear)
    clears.Add(Data::StageKey(1, StageLevel::Easy, StageType::Normal));
  Prefs::SaveString(Data::Key_ClearStages, clears.Joined());
  for (auto _ : state) {
    game.StartBattle(1);
    game.Draw();
    Engine::Get().LoadScene(home);
    double longest = 0;
    for (int frame = 0; frame < kFramesToSettle; ++frame) longest = std::max(longest, game.TimeFrame());
    state.SetIterationTime(longest / 1000);
  }
}
BENCHMARK(HomeLoads)
    ->ArgsProduct({{0, 1}, {0, 100'000}})
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vm
