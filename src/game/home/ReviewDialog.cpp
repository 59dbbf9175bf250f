#include "game/home/ReviewDialog.h"

#include "game/services/ReviewManager.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

constexpr std::string_view kReviewKey = "firstReview";
constexpr int kDue = 1, kShown = 2;

}  // namespace

void ReviewDialog::CheckPointReview() {
  if (Prefs::GetInt(kReviewKey) != kDue) return;
  OpenWindow();
  Prefs::SetInt(kReviewKey, kShown);
  Prefs::Flush();
}

void ReviewDialog::SwitchToNextPanel() {
  currentPanelIndex = (currentPanelIndex + 1) % std::ssize(ReviewPanels);
  ShowOnly(ReviewPanels, currentPanelIndex);
}

void ReviewDialog::RequestReview() {
  ReviewManager::Instance()->ReviewRequest();
  CloseWindow();
}

}  // namespace vm
