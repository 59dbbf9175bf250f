/*
 * Shows the defeat panel; Show resets it first, then plays the particles and picks the cause that
 * fit the defeat.
 */
#include "game/battle/GameOver.h"

#include "game/services/SoundManager.h"

namespace vm {

void GameOver::Init() {
  canvasGroup.SetActive(false);
  particleSystem1.Stop();
  particleSystem2.Stop();
}

void GameOver::Show(bool deckOut) {
  Init();
  PlaySE(SEName::Lose);
  canvasGroup.SetActive(true);
  (deckOut ? particleSystem2 : particleSystem1).Play();
  ShowOnly(causes, deckOut ? 1 : 0);
}

}  // namespace vm
