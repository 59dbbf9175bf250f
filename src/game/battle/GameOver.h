#pragma once

#include "engine/Component.h"
#include "engine/widgets/Particles.h"
#include "game/battle/ReturnHome.h"

namespace vm {

/// The defeat panel, with its ways home.
class GameOver : public Component {
 public:
  void Init();
  void StartAnimation() { Show(false); }
  /// For a player who ran out of cards.
  void StartAnimation2() { Show(true); }
  void GoTitleScene() { ReturnHome(HomeRequest::Plain); }
  void GoTitleDeckEdit() { GoTitleAndSetNextWindow(1); }
  void GoTitleShop() { GoTitleAndSetNextWindow(2); }
  void GoTitleShopEntrance() { GoTitleAndSetNextWindow(3); }
  void GoTitleAndSetNextWindow(int windowID) { ReturnHome(HomeRequest::NextWindow, windowID); }
  OPERATIONS(Component, Init, StartAnimation, StartAnimation2, GoTitleScene, GoTitleDeckEdit, GoTitleShop,
             GoTitleShopEntrance, GoTitleAndSetNextWindow);

 private:
  void Show(bool deckOut);

  Node& canvasGroup = Ref("canvasGroup");
  Particles& particleSystem1 = Ref<Particles>("particleSystem1");
  Particles& particleSystem2 = Ref<Particles>("particleSystem2");
  NodeList causes = Refs("causes");  // Out of health, out of cards.
};

}  // namespace vm
