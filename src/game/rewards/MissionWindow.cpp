/*
 * Drives the missions window with its three kinds of reward: challenges for single stages,
 * milestones for the number of completed stages, and the long-term achievements. The constructor
 * collects the controls by name, Awake connects them, and OpenMisson recounts the stages before
 * anything is drawn. The milestone code works from that count, completedStagesCount, and not from
 * a fresh one. Each kind marks its reward as received in Prefs, and the ticket rewards end in the
 * same dialog.
 */
#include "game/rewards/MissionWindow.h"

#include <ranges>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/state/StageTally.h"
#include "game/ui/Gift.h"
#include "game/ui/Glossed.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Saturate.h"

namespace vm {
namespace {

// Entry i fills mission item i, so the order must follow the rows in the scene. Each id is also a
// Prefs key, and changing one would make its reward claimable again.
constexpr MissionData missionDataList[] = {
    {"Mission_Stage_2_Hard", {StageType::Special, 2, StageLevel::Hard}, 2},
    {"Mission_Stage_0_Easy", {StageType::Challenge, 0, StageLevel::Easy}, 10},
    {"Mission_Stage_0_Hard", {StageType::RimitBoss, 0, StageLevel::Hard}, 10},
};
constexpr Gift kMilestoneGift{RewardType::GachaTicket, 3};

std::string MilestoneKey(int index) { return NumberedKey("StageReceived_", index); }
// The number of milestones claimed so far, with a negative stored value read as none.
int CurrentMilestone() { return std::max(0, Data::instance->missionStageProgress); }

}  // namespace

MissionWindow::MissionWindow() {
  // The order sets the tab indices that ShowTab takes: challenge is 0, achievement 1 and event 2.
  for (const std::string tab : {"challenge", "achievement", "event"}) {
    Ref<Button>(tab + "Button");
    tabPanels.push_back(&Ref(tab + "Panel"));
    tabOnImages.push_back(&Ref(tab + "OnImage"));
  }
  // Rows are added in the order of Achievements(), and the rest of the window relies on both lists
  // sharing their indices.
  for (const Achievement& achievement : Achievements()) {
    const std::string row(achievement.row);
    achievementRows.push_back({Ref<Button>(row + "Button"), Ref(row + "CompleteObj"),
                               OptionalRef<Slider>(row + "Slider"), OptionalRef<Text>(row + "Text")});
  }
}

void MissionWindow::Init(HomeShell&) { node.SetActive(false); }

void MissionWindow::Awake() {
  for (size_t i = 0; i < std::size(missionDataList); ++i) {
    // Setup keeps a pointer to the entry, which is fine for a static table.
    missionItems.at(i)->Setup(missionDataList[i]);
    missionItems[i]->onReceived.Connect(*this, [this](int tickets) { OpenChallengeDialog(tickets); });
  }
  for (int i = 0; i < std::ssize(stageButtons); ++i) {
    stageButtons[i]->onClick.Connect(*this, [this, i] { OnButtonClicked(i); });
  }
  for (size_t i = 0; i < achievementRows.size(); ++i) {
    achievementRows[i].button.onClick.Connect(*this, [this, i] { ReceiveAchievement(Achievements()[i]); });
  }
  Engine::Get().GetInput().onKey.Connect(*this, [this](std::string_view key) { OnKey(key); });
  WantFrames();
}

void MissionWindow::OpenMisson() {
  node.SetActive(true);
  // The count must come first, as the milestone buttons, the sliders and the notification all
  // depend on it.
  CalculateCompletedStages();
  Refresh();
  UpdatePottiImage();
  ShowChallengePanel();
  PlaySE(SEName::DecideA);
}

void MissionWindow::CloseMisson() {
  node.SetActive(false);
  PlaySE(SEName::DecideB);
}

void MissionWindow::ShowTab(int tab) {
  ShowOnly(tabPanels, tab);
  ShowOnly(tabOnImages, tab);
  PlaySE(SEName::DecideA);
}

void MissionWindow::OnKey(std::string_view key) {
  // The keys work just while the window is shown and the debug flag is 1.
  if (!node.Shown() || Prefs::GetInt("DebugFlag") != 1) return;
  // Changes the number alone. Texts and buttons keep their state until something redraws them.
  if (key == "Up") ++completedStagesCount;
  if (key == "Down") --completedStagesCount;
}

void MissionWindow::CalculateCompletedStages() {
  completedStagesCount = CountCompletedStages();
  for (Text* text : stageTexts) text->SetText(Format(" {0}", completedStagesCount));
}

bool MissionWindow::CanClaimMilestone(int index) const {
  // Reaching the threshold exactly is enough. The received key then keeps the milestone from being
  // claimed twice.
  return static_cast<float>(completedStagesCount) >= stageMaxValues.at(index) &&
         Prefs::GetInt(MilestoneKey(index)) != 1;
}

void MissionWindow::UpdatePottiImage() {
  const auto milestones = std::views::iota(0, static_cast<int>(stageMaxValues.size()));
  pottiImage->SetActive(std::ranges::any_of(milestones, [this](int i) { return CanClaimMilestone(i); }));
}

void MissionWindow::RefreshMilestones() {
  ShowOnly(stageObjects, CurrentMilestone());
  for (int i = 0; i < std::ssize(stageButtons); ++i) {
    stageButtons[i]->interactable = CanClaimMilestone(i);
    stageSliders.at(i)->SetValue(static_cast<float>(completedStagesCount) / stageMaxValues[i]);
  }
}

void MissionWindow::Refresh() {
  RefreshMilestones();
  for (size_t i = 0; i < achievementRows.size(); ++i) {
    const Achievement& achievement = Achievements()[i];
    const auto& [button, completeMark, slider, text] = achievementRows[i];
    const int progress = achievement.progress();
    if (slider) slider->SetValue(static_cast<float>(progress) / static_cast<float>(achievement.goal));
    // Progress isn't capped in the text, so 1200 sales against a goal of 1000 read as 1200 / 1000.
    if (text) text->SetText(Format("{0} / {1}", progress, achievement.goal));
    button.interactable = progress >= achievement.goal && !achievement.Received();
    completeMark.SetActive(achievement.Received());
  }
}

void MissionWindow::OnButtonClicked(int index) {
  if (index < 0 || index >= std::ssize(stageButtons) || Prefs::GetInt(MilestoneKey(index)) == 1) return;
  Log::Info(Format("Stage {0} の報酬を受け取りました！", index + 1));
  // Marked before the payment, so a further click on the same milestone stops at the check above.
  Prefs::SetInt(MilestoneKey(index), 1);
  kMilestoneGift.Pay();
  // Counts claims and doesn't follow the index: claiming the third milestone first moves the
  // progress from 0 to 1. The saturating sum holds a stored maximum where it is.
  const int progress = SaturatingAdd(CurrentMilestone(), 1);
  Data::instance->UpdateMissionStageProgress(progress);
  Prefs::SaveInt("NowStage", progress);
  RefreshMilestones();
  // The 3 in the message is fixed text and must change together with kMilestoneGift.
  ShowTicketDialog("ガチャ券を3枚Getしました", kMilestoneGift.amount);
  UpdatePottiImage();
}

// Both the row's button and the named operation end here. The kind of gift picks the dialog: no
// amount means a deck icon, EXP has a panel of its own, and the rest are announced as tickets.
void MissionWindow::ReceiveAchievement(const Achievement& achievement) {
  if (achievement.Received()) return;
  // Stored before any payment, so a second call returns at once.
  Prefs::SaveInt(achievement.receivedKey, 1);
  const Gift& gift = achievement.gift;
  if (gift.amount == 0) {
    // For legendPack the received key is ShopTicketMissionReceived, while the icon depends on
    // Gacha, so both are set. A row with no icon key relies on its received key alone.
    if (!achievement.deckIconKey.empty()) Prefs::SetInt(achievement.deckIconKey, 1);
    if (!achievement.message.empty()) Log::Info(achievement.message);
    deckDialogPanel.SetActive(true);
  } else if (gift.rewardType == RewardType::EXP) {
    gift.Pay();
    dialogJemPanel.SetActive(true);
  } else {
    gift.Pay();
    ShowTicketDialog(achievement.message, gift.amount);
  }
  // Redraws after the mark is stored, which turns the button off and shows the complete mark.
  Refresh();
  PlaySE(SEName::CardLevelUp);
}

// Called through a mission item's onReceived, after the tickets have been paid, so it only
// announces them.
void MissionWindow::OpenChallengeDialog(int rewardTickets) {
  ShowTicketDialog(Format("ガチャ券を{0}枚Getしました！", rewardTickets), rewardTickets);
}

void MissionWindow::ShowTicketDialog(std::string_view message, int tickets) {
  // The count is passed beside the message because the gloss is built from the number, not from
  // the text.
  ShowGlossed(dialogText, message, TicketsGot(tickets));
  missionDialogPanel.SetActive(true);
}

void MissionWindow::CloseDeckDialogPanel() {
  deckDialogPanel.SetActive(false);
  PlaySE(SEName::DecideB);
}

}  // namespace vm
