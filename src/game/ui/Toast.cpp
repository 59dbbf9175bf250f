/*
 * Shows one line through a chain of fade in, wait, fade out and hide, 2.8 seconds in all.
 */
#include "game/ui/Toast.h"

namespace vm {

void Toast::Show(std::string line) {
  if (Toast* toast = Find<Toast>()) toast->Say(std::move(line));
}

void Toast::Say(std::string line) {
  // Otherwise the last step of the earlier chain would hide the plate under the new line.
  showing.Kill();
  toastText.SetText(std::move(line));
  toastPlate.alpha = 0;
  toastPlate.SetActive(true);
  showing = Animate()
                .Fade(toastPlate, 1, FadeSeconds)
                .Wait(ShownSeconds)
                .Fade(toastPlate, 0, FadeSeconds)
                .Call([this] { toastPlate.SetActive(false); })
                .RealTime();
}

}  // namespace vm
