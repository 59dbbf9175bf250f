#pragma once

#include "engine/Component.h"
#include "engine/widgets/Text.h"
#include "game/services/WebPage.h"

namespace vm {

/// A line near the foot of the screen that says what a press has done, then fades. It takes no presses, and a
/// new line takes the place of the one before.
class Toast : public Component, public Announcer {
 public:
  static constexpr float ShownSeconds = 2.4f, FadeSeconds = 0.2f;

  /// Nothing happens where no toast is loaded.
  static void Show(std::string line);
  void Say(std::string line) override;
  OPERATIONS(Component, Say);

 private:
  Node& toastPlate = Ref("toastPlate");
  Text& toastText = Ref<Text>("toastText");
  Tween showing;
};

}  // namespace vm
