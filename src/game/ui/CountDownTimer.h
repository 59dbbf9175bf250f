#pragma once

#include "engine/Component.h"
#include "engine/widgets/Text.h"
#include "platform/DateTime.h"

namespace vm {

/// Shows the time left to a UTC instant, once a second.
class CountDownTimer : public Component {
 public:
  /// The minimum instant resets it.
  void SetUpdateTimer(DateTime dateTime);
  void Reset();
  OPERATIONS(Component, Reset);

  Signal<> OnResetSubject;

 private:
  void ShowTimeLeft();
  void ShowReadyText();
  void SetCountdownActive(bool active);

  Text* _countdownText = OptionalRef<Text>("_countdownText");
  Text* _countdownTextExtra = OptionalRef<Text>("_countdownTextExtra");
  Node* _countdownParentObject = OptionalRef("_countdownParentObject");
  // The gold stage's labels for two plays and for one play left.
  Node* _readyTextObject = OptionalRef("_readyTextObject");
  Node* _leftTextObject = OptionalRef("_leftTextObject");
  DateTime _updateTimer;
  Tween _countdownDisposable;
};

}  // namespace vm
