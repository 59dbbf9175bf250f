/*
 * Counts down to an instant and swaps the countdown for a label when it runs out. SetUpdateTimer
 * starts a repeating ShowTimeLeft. Both the minimum instant and an instant that has passed end in
 * Reset, which stops the repeat and tells the listeners.
 */
#include "game/ui/CountDownTimer.h"

#include "game/state/Data.h"
#include "platform/Clock.h"
#include "platform/Format.h"

namespace vm {
namespace {

void Show(Node* node, bool active) {
  // The labels are optional, so a scene may leave some out.
  if (node) node->SetActive(active);
}

}  // namespace

void CountDownTimer::SetUpdateTimer(DateTime dateTime) {
  Show(_readyTextObject, false);
  if (dateTime == DateTime{}) return Reset();
  _updateTimer = dateTime;
  SetCountdownActive(true);
  _countdownDisposable.Kill();
  _countdownDisposable = Every(1, [this] { ShowTimeLeft(); });
  // Comes last because an instant already past goes straight to Reset, which must find the new
  // repeat in order to kill it.
  ShowTimeLeft();
}

void CountDownTimer::Reset() {
  _updateTimer = {};
  _countdownDisposable.Kill();
  OnResetSubject.Emit();
  SetCountdownActive(false);
}

void CountDownTimer::ShowTimeLeft() {
  const double left = _updateTimer.SecondsSince(Clock::UtcNow());
  if (left <= 0) {
    ShowReadyText();
    return Reset();
  }
  const auto seconds = static_cast<int64_t>(left);
  for (Text* text : {_countdownText, _countdownTextExtra}) {
    // 3725 seconds give 01:02:05.
    if (text)
      text->SetText(Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60));
  }
}

void CountDownTimer::ShowReadyText() {
  const int plays = Data::instance->RemainingRewardStage();
  Show(_leftTextObject, plays == 1);
  Show(_readyTextObject, plays == 2);
}

void CountDownTimer::SetCountdownActive(bool active) {
  Show(_countdownText, active);
  Show(_countdownTextExtra, active);
  Show(_countdownParentObject, active);
}

}  // namespace vm
