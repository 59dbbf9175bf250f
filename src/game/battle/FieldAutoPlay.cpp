// The part of FieldManager that plays the player's turns when auto play is on.
#include "game/battle/FieldManager.h"
#include "game/services/SoundManager.h"
#include "game/state/AutoPlay.h"

namespace vm {

void FieldManager::CheckAutoTestButtonVisibility() {
  if (!AutoPlay::IsOn()) return Prefs::SetInt(AutoPlay::kKey, AutoPlay::kOff);
  Run(WaitAndStartAutoPlay());
  // Play stays locked while the routine waits and fills the slots.
  cardPlayButton.interactable = false;
}

Routine FieldManager::WaitAndStartAutoPlay() {
  co_await NextFrame();
  co_await Seconds(0.5f);
  co_await AutoPlayRoutine();
}

Routine FieldManager::AutoPlayRoutine() {
  // The hand is counted again on each round, since placing a card takes it out of the hand.
  for (int slot = 0; slot < kSlots && isPlayersTurn && HandCount() > 0; ++slot) {
    if (CardInSlot(slot)) continue;
    PlaceInSlot(*CardsIn(Zone::Hand).front(), slot);
    PlaySE(SEName::CardSet);
    co_await Seconds(0.25f);
  }
  co_await Seconds(0.5f);
  // The turn may have ended during the waits; then the button stays locked and CardPlayButton
  // returns at once.
  cardPlayButton.interactable = isPlayersTurn;
  CardPlayButton();
}

}  // namespace vm
