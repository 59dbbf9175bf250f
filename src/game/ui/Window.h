#pragma once

#include "engine/Component.h"
#include "game/define/WindowStyle.h"
#include "game/ui/HomeShell.h"

namespace vm {

inline constexpr WindowStyle kFadingWindow{.fadeOnOpen = true, .fadeOnClose = true};

/// The shell of a home window: hidden after `Init`, and opened and closed with its tween, fade and sound.
class Window : public Component, public HomePart {
 public:
  static constexpr float WindowAnimTime = 0.01f;

  explicit Window(WindowStyle style = {}) : style(style) {}

  void Init(HomeShell& owner) final;
  virtual void OpenWindow();
  virtual void CloseWindow();
  OPERATIONS(Component, OpenWindow, CloseWindow);

 protected:
  virtual void OnInit() {}
  virtual void OnOpen() {}
  virtual void OnClose() {}

  HomeShell* titleManager = nullptr;

 private:
  WindowStyle style;
  Tween windowTween;
};

}  // namespace vm
