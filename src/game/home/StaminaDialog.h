/*
 * Declares a stamina dialog whose ad button, caption and explanation are switched together by
 * SetReady, either from Data when the window opens or from the countdown's reset.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "game/ui/CountDownTimer.h"

namespace vm {

/// Refills stamina, once in three hours. Stamina is unlimited, so no flow has to open it.
class StaminaDialog : public Component {
 public:
  // Looks the dialog up on each call, so no pointer is kept here that could outlast a scene.
  static StaminaDialog* Instance() { return Find<StaminaDialog>("StaminaDialog"); }

  void OpenWindow(bool isEmpty);
  void OnAdButtonClick();
  void CloseWindow() { node.SetActive(false); }
  OPERATIONS(Component, OpenWindow, OnAdButtonClick, CloseWindow);

 private:
  void Awake() override;
  void SetReady(bool ready);
  void StartCountdown();

  Text& titleText = Ref<Text>("titleText");
  Text& messageText = Ref<Text>("messageText");
  Button& closeButton = Ref<Button>("closeButton");
  Button& adButton = Ref<Button>("adButton");
  Text& ADButtonText = Ref<Text>("ADButtonText");
  Text& explanationText = Ref<Text>("explanationText");
  CountDownTimer& countDownTimer = Ref<CountDownTimer>("countDownTimer");
  Node& canvasGroup = Ref("canvasGroup");
};

}  // namespace vm
