#include "BenchGame.h"
#include "game/cards/ShoppingItem.h"
#include "game/cards/ShoppingWindow.h"
#include "pilot/Screen.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

constexpr int kCoinPack = 4;
/// Gold for the pack, and the first visits of the shop and the deck editor behind the player.
const Json kSave = {{"Player_Gold", 124800}, {"FirstDeck", 1}, {"FirstShop", 1}, {"FirstMain", 1}};

/// The first child that can be pressed where it stands, as a player would pick it.
Node& FirstShown(Node& area) {
  for (const auto& child : area.GetChildren()) {
    if (Screen::PressPoint(*child)) return *child;
  }
  throw std::runtime_error("the deck shows no card to pick");
}

/// A player action, and what must happen before it.
struct Action {
  const char* name;
  std::function<void(Pilot&)> prepare, act;
};

const Action kActions[] = {
    {"pack_draw",
     [](Pilot& pilot) {
       pilot.Call("ShoppingWindow", "OpenWindow");
       pilot.Wait(0.5);
     },
     [](Pilot&) { Find<ShoppingWindow>()->shoppingItems.at(kCoinPack)->ObtainButton(); }},
    {"deck_move",
     [](Pilot& pilot) {
       pilot.Do({{"do", "press"}, {"button", "DeckEditWindow.OpenWindow"}});
       pilot.Wait(1);
       pilot.Tap(FirstShown(*pilot.Field("DeckEditWindow", "deckAreaTransform").at(0)));
     },
     [](Pilot& pilot) { pilot.Call("DeckEditWindow", "Button_BackToStorage"); }},
    {"claim", [](Pilot& pilot) { pilot.Call("DailyLoginBonus", "Open"); },
     [](Pilot& pilot) { pilot.Call("DailyLoginBonus", "OnClaimButtonClicked"); }},
};

/// The store's commits for each action, its animations played out: each should be one.
void CommitsPerAction(benchmark::State& state) {
  for (auto _ : state) {
    for (const Action& action : kActions) {
      BenchGame game(BenchGame::kListed, kSave);
      action.prepare(game.pilot);
      Prefs::Flush();
      game.pilot.Wait(0.5);
      const int before = Prefs::CommitCount();
      action.act(game.pilot);
      game.pilot.Wait(3);
      state.counters[action.name] = Prefs::CommitCount() - before;
    }
  }
}
BENCHMARK(CommitsPerAction)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vm
