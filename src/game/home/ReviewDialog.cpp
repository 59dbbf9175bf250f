/*
 * Shows the review request once when a stored number says it is due, steps through the dialog's
 * panels and passes the player on to the store.
 */
#include "game/home/ReviewDialog.h"

#include "game/define/Language.h"
#include "game/services/ReviewManager.h"
#include "game/ui/Toast.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

constexpr std::string_view kReviewKey = "firstReview";
constexpr int kDue = 1, kShown = 2;

}  // namespace

void ReviewDialog::CheckPointReview() {
  // Only the value 1 opens the dialog. It then becomes 2, so later checks return here.
  if (Prefs::GetInt(kReviewKey) != kDue) return;
  OpenWindow();
  Prefs::SetInt(kReviewKey, kShown);
  // Written out at once, so the dialog doesn't come back if the game is ended straight after.
  Prefs::Flush();
}

void ReviewDialog::SwitchToNextPanel() {
  // Wraps round to the first panel: with three panels, 2 leads to 0. The list must not be empty,
  // since its size is the divisor.
  currentPanelIndex = (currentPanelIndex + 1) % std::ssize(ReviewPanels);
  ShowOnly(ReviewPanels, currentPanelIndex);
}

void ReviewDialog::RequestReview() {
  ReviewManager& store = *ReviewManager::Instance();
  // Without a page to go to, the press would close the dialog and nothing else.
  if (!store.HasStorePage()) {
    Toast::Show(Localized("ありがとう！　このゲームには、レビューを書けるストアのページがまだありません。",
                          "Thank you! This copy of the game has no store page to review it on yet."));
  }
  store.ReviewRequest();
  CloseWindow();
}

}  // namespace vm
