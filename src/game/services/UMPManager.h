#pragma once

#include "engine/Component.h"

namespace vm {

/// Asks for advertising consent until the player has answered. The form never blocks the game: leaving it
/// unanswered agrees to nothing, and it comes back at the next start.
class UMPManager : public Component {
 public:
  OPERATIONS(Component, Accept, Decline);

  void Accept() { Answer(true); }
  void Decline() { Answer(false); }

  bool forceDebugEEA = Settings().Flag("force-debug-eea", false);
  Signal<> OnConsentReady;

 private:
  void Start() override;
  void OnDisable() override { Dismiss(); }
  void LoadForm();
  void ShowForm();
  void Answer(bool accepted);
  void Dismiss();

  Node& form = Ref("form");
};

}  // namespace vm
