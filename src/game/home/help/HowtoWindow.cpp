/*
 * Shows how-to topics and pays one gacha ticket for each topic whose milestone is cleared. A
 * topic's preference key records that its ticket was taken, and CanUnlock decides whether it can
 * be. Enabling the window redraws marks and buttons from these two, and RewardButtonClicked tests
 * both again before it pays.
 */
#include "game/home/help/HowtoWindow.h"

#include "game/services/SoundManager.h"
#include "game/state/DataKeys.h"
#include "game/state/Milestone.h"
#include "game/ui/Gift.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

/// What earns each topic's ticket. Topics are numbered from 1.
constexpr Milestone kTopics[] = {kLessonsDone,   kLessonsDone,
                                 kLessonsDone,   {StageType::Normal, 2, StageLevel::Easy},
                                 kGoldStageOpen, {StageType::Normal, 2, StageLevel::Normal},
                                 kCampaignDone};
constexpr int kTopicCount = std::ssize(kTopics);

std::string TopicKey(int id) { return NumberedKey("HowTo", id); }

}  // namespace

// The range test comes first and guards the table: id 7 reads kTopics[6], while 0 and 8 give
// false.
bool HowtoWindow::CanUnlock(int id) { return id >= 1 && id <= kTopicCount && kTopics[id - 1].Cleared(); }

void HowtoWindow::OnEnable() {
  MenuPochi();
  UpdateButtonStates();
}

void HowtoWindow::CloseHowTo() {
  howToWindow->CloseWindow();
  howToWindow->CloseDialog();
}

void HowtoWindow::OpenDialog(const std::string&, const std::string& dialogContent) {
  dialogText.SetText(dialogContent);
  dialogPanel.SetActive(true);
  isDialogOpen = true;
}

void HowtoWindow::CloseDialog() {
  dialogPanel.SetActive(false);
  isDialogOpen = false;
  // No entry has index -1, so this hides the whole content list.
  ShowOnly(contentObjects, -1);
}

void HowtoWindow::ButtonClicked(int buttonIndex) {
  // Topics cannot be changed under an open dialog; CloseDialog lifts this block.
  if (isDialogOpen) return;
  ShowOnly(contentObjects, buttonIndex);
  PlaySE(SEName::DecideA);
}

void HowtoWindow::OpenDetailPanel(int panelIndex) {
  // Panels count from 0, unlike topic ids, so 0 to 6 are accepted.
  if (panelIndex < 0 || panelIndex >= kTopicCount) return;
  if (currentDetailPanel) currentDetailPanel->Destroy();
  currentDetailPanel = &Prefab(NumberedKey("howto-detail-", panelIndex)).Instantiate(node);
  PlaySE(SEName::DecideA);
}

void HowtoWindow::CloseDetailPanel() {
  if (!currentDetailPanel) return;
  // Empties the handle as it destroys the panel, so a second call ends at the test above.
  std::exchange(currentDetailPanel, {})->Destroy();
  PlaySE(SEName::DecideB);
}

void HowtoWindow::MenuPochi() {
  for (int id = 1; id <= kTopicCount; ++id) {
    const bool taken = Prefs::HasKey(TopicKey(id));
    howToImages.at(id - 1)->SetActive(!taken && CanUnlock(id));
    claimedMarks.at(id - 1)->SetActive(taken);
  }
}

void HowtoWindow::UpdateButtonStates() {
  // A topic already taken keeps its button enabled; RewardButtonClicked turns that press away.
  for (int id = 1; id <= kTopicCount; ++id) rewardButtons.at(id - 1)->interactable = CanUnlock(id);
}

void HowtoWindow::RewardButtonClicked(int howToId) {
  if (Prefs::HasKey(TopicKey(howToId)) || !CanUnlock(howToId))
    return Log::Info(Format("HowTo{0} 条件未達 or 既に取得済み", howToId));
  // Written before the payment, so a repeated call is refused.
  Prefs::SetInt(TopicKey(howToId), 1);
  PayTicket();
  MenuPochi();
}

void HowtoWindow::OpenRewardPanel() {
  PayTicket();
  PlaySE(SEName::CardLevelUp);
}

void HowtoWindow::PayTicket() {
  rewardPanel.SetActive(true);
  Gift{RewardType::GachaTicket, 1}.Pay();
}

}  // namespace vm
