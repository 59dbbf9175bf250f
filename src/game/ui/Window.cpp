/*
 * Runs the steps that home windows share when they open and close, and leaves the rest to hooks
 * called at the end of each. Init must come first, since it stores the owner that the fades and
 * the back panel go through.
 */
#include "game/ui/Window.h"

#include "game/services/SoundManager.h"

namespace vm {

void Window::Init(HomeShell& owner) {
  titleManager = &owner;
  if (style.tween) node.scale = 0;
  node.SetActive(false);
  OnInit();
}

void Window::OpenWindow() {
  node.SetActive(true);
  if (style.fadeOnOpen) titleManager->StartFade();
  windowTween.Kill();
  if (style.tween) windowTween = Animate().Scale(node, 1, WindowAnimTime, Ease::OutBack);
  if (style.backPanel) titleManager->SetWindowBackPanelActive(true);
  PlaySE(SEName::DecideA);
  OnOpen();
}

void Window::CloseWindow() {
  windowTween.Kill();
  if (style.tween) {
    // The node stays active until it has shrunk, so OnClose runs before it is hidden. OpenWindow
    // kills this tween, or the late hide would shut a window just reopened.
    windowTween =
        Animate().Scale(node, 0, WindowAnimTime, Ease::InBack).Call([this] { node.SetActive(false); });
  } else {
    node.SetActive(false);
  }
  if (style.backPanel) titleManager->SetWindowBackPanelActive(false);
  if (style.fadeOnClose) titleManager->StartFade();
  PlaySE(SEName::DecideB);
  OnClose();
}

}  // namespace vm
