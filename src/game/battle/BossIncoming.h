/*
 * Slides a logo into place while its canvas becomes visible, then enlarges it as everything fades
 * out again.
 */
#pragma once

#include "engine/Component.h"
#include "engine/time/Tween.h"

namespace vm {

/// The banner that announces a boss. It takes no presses.
class BossIncoming : public Component {
 public:
  void Init() { canvasGroup.alpha = 0; }
  void StartAnimation() {
    node.SetActive(true);
    canvasGroup.alpha = 0;
    logo.scale = 1;
    logo.offset = {0, -400};
    // A second call may come during the first announcement, and two tweens would then drive the
    // same alpha and logo.
    announcing.Kill();
    announcing = Animate().Fade(canvasGroup, 1, 0.5f).Offset(logo, {}, 1, Ease::OutQuint).Wait(0.6f);
    announcing.Scale(logo, 3, 1).Join().Fade(canvasGroup, 0, 1);
  }
  OPERATIONS(Component, Init, StartAnimation);

 private:
  Node& canvasGroup = Ref("canvasGroup");
  Node& logo = Ref("logoRectTransform");
  Tween announcing;
};

}  // namespace vm
