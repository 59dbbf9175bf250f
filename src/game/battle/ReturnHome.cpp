/*
 * Leaves the battle in two stages: a tip covers the screen during a short wait, then a routine on
 * the engine swaps the scenes and hands the request to the home scene's receiver.
 */
#include "game/battle/ReturnHome.h"

#include "engine/Engine.h"
#include "game/battle/BattleManager.h"
#include "game/battle/TipsManager.h"
#include "game/services/SoundManager.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {

void ReturnHome(HomeRequest request, int nextWindow) {
  BattleManager& battle = *Find<BattleManager>();
  if (!battle.Leave()) return;
  auto* tips = Find<TipsManager>();
  tips ? tips->ShowRandomTipsPanel() : Log::Error("Tips manager not found.");
  // Real time, as the battle's own stands still by now. The lambda copies both arguments because
  // this function has returned long before it runs.
  battle.Animate().RealTime().Wait(3).Call([request, nextWindow] {
    if (request == HomeRequest::NextWindow) Prefs::SaveInt("NextWindow", nextWindow);
    Engine::Get().Run(LoadHome(request));
  });
}

Routine LoadHome(HomeRequest request) {
  Engine::Get().SetTimeScale(1);
  co_await LoadScene("Title");
  if (auto* home = Find<HomeReturn>()) {
    home->Receive(request);
  } else if (request == HomeRequest::NextWindow) {
    Log::Error("TitleManager not found in Title scene.");
  }
  PlayBGM(BGMName::Home);
}

}  // namespace vm
