#pragma once

#include "game/ui/Window.h"

namespace vm {

/// Asks for a store review, once, after the login bonus has paid its skin.
class ReviewDialog : public Window {
 public:
  ReviewDialog() : Window({.backPanel = false}) {}

  void CheckPointReview();
  void SwitchToNextPanel();
  void RequestReview();
  OPERATIONS(Window, CheckPointReview, SwitchToNextPanel, RequestReview);

 private:
  NodeList ReviewPanels = Refs("ReviewPanels");
  int currentPanelIndex = 0;
};

}  // namespace vm
