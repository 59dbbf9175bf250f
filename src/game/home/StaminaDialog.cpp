/*
 * Runs the dialog that trades an ad for stamina: opening it and pressing the ad button both
 * restart the countdown from the stored time of the last ad, and the countdown's reset signal
 * enables the button again.
 */
#include "game/home/StaminaDialog.h"

#include "game/state/Data.h"

namespace vm {

void StaminaDialog::Awake() {
  countDownTimer.OnResetSubject.Connect(*this, [this] { SetReady(true); });
}

void StaminaDialog::OpenWindow(bool isEmpty) {
  node.SetActive(true);
  titleText.SetText(isEmpty ? Localized("スタミナが足りません", "Stamina Empty")
                            : Localized("スタミナ回復", "Stamina Recovery"));
  SetReady(Data::instance->CanStaminaRecoveryAd());
  StartCountdown();
}

void StaminaDialog::OnAdButtonClick() {
  Data::instance->ShowStaminaRecoveryAd();
  // Blocks a second press until the countdown resets.
  SetReady(false);
  StartCountdown();
  CloseWindow();
}

void StaminaDialog::SetReady(bool ready) {
  adButton.interactable = ready;
  ADButtonText.SetActive(ready);
  explanationText.SetActive(ready);
}

void StaminaDialog::StartCountdown() {
  countDownTimer.SetUpdateTimer(
      Data::instance->LastTimeStaminaRecoveryAd().AddSeconds(Data::IntervalSecAdStaminaRecovery));
}

}  // namespace vm
