#include <unistd.h>

#include <fstream>

#include "bench/BenchGame.h"
#include "engine/Component.h"
#include "engine/time/Scheduler.h"
#include "game/battle/PlayBoardManager.h"
#include "game/ui/Window.h"
#include "support/Player.h"

namespace vm {
namespace {

double ResidentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

std::vector<Window*> WindowsUnder(Node& node) {
  std::vector<Window*> windows;
  if (auto* window = node.GetComponent<Window>()) windows.push_back(window);
  for (const auto& child : node.GetChildren())
    std::ranges::copy(WindowsUnder(*child), std::back_inserter(windows));
  return windows;
}

/// Whole battles, from the scene's load to the return home. `speed` is game seconds to the real second.
void BattleUndrawn(benchmark::State& state) {
  BenchGame game;
  const double start = Engine::Get().Time().clock.real;
  for (auto _ : state) {
    game.StartBattle(2);
    Player(game.pilot).PlayBattle();
  }
  state.counters["speed"] = {Engine::Get().Time().clock.real - start, benchmark::Counter::kIsRate};
}
BENCHMARK(BattleUndrawn)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The frames in which a full board is being played, each painted whole. A window repaints only what changed.
void BattleFrames(benchmark::State& state) {
  BenchGame game(BenchGame::kPainted);
  Player player(game.pilot);
  std::vector<double> frames;
  int stage = 0;
  for (auto _ : state) {
    game.StartBattle(1 + stage++ % 7);
    player.FillSlots();
    game.Draw();
    player.PressPlay();
    while (Find<PlayBoardManager>()->IsPlayingCards()) frames.push_back(game.TimeFrame());
  }
  std::ranges::sort(frames);
  state.counters["median_ms"] = frames.at(frames.size() / 2);
  state.counters["p99_ms"] = frames.at(frames.size() * 99 / 100);
}
BENCHMARK(BattleFrames)->Iterations(14)->Unit(benchmark::kMillisecond);

/// Every window painted, then a hundred battles. Run it alone: the memory is the whole process's.
void MemoryOverALongSitting(benchmark::State& state) {
  BenchGame game(BenchGame::kPainted);
  for (auto _ : state) {
    for (Window* window : WindowsUnder(Engine::Get().Root())) {
      window->OpenWindow();
      game.pilot.Wait(1);
      game.Draw();
      window->CloseWindow();
      ++state.counters["windows"].value;
    }
    for (int battle = 1; battle <= 100; ++battle) {
      game.StartBattle(1 + battle % 7);
      Player player(game.pilot);
      player.FillSlots();
      game.Draw();
      player.PlayBattle();
      game.Draw();
      if (battle % 50 == 0) state.counters["MB_after_" + std::to_string(battle)] = ResidentMegabytes();
    }
  }
}
BENCHMARK(MemoryOverALongSitting)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vm
