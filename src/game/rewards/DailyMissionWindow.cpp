/*
 * Runs the four daily missions, from checking their conditions to paying and showing the reward.
 * The claimed marks are worked on in Data and copied to Prefs, from where Init loads them again.
 * The counts of clears also come from Data. Buttons, clear marks and the notification are all
 * derived from that state, so a change to it needs a RefreshUI to become visible.
 */
#include "game/rewards/DailyMissionWindow.h"

#include <ranges>

#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/ui/GiftView.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

using enum RewardType;

constexpr Gift kRewards[] = {{Iron, 1}, {EXP, 2}, {Iron, 2}, {GachaTicket, 1}};
// Runs parallel to kRewards, and both are read with the same mission index.
constexpr std::string_view kClaimLogs[] = {"", "Mission 1 Claimed! Gem +2", "",
                                           "Mission 3 Claimed! Ticket +1"};
constexpr int kMissions = std::size(kRewards);
constexpr int kWinsNeeded = 3;

// Hands out a reference into Data, so assigning to the result changes the shared mark. The index
// must be checked beforehand.
bool& Claimed(int index) { return Data::instance->DailyMissionClaimed.at(index); }
std::string ClaimKey(int index) { return NumberedKey("DailyMissionClaimed_", index); }
bool IsMission(int index) { return index >= 0 && index < kMissions; }
bool CanClaim(int index) { return !Claimed(index) && DailyMissionWindow::CheckMissionCondition(index); }

}  // namespace

void DailyMissionWindow::Init(HomeShell&) {
  for (int i = 0; i < kMissions; ++i) {
    Claimed(i) = Prefs::GetInt(ClaimKey(i)) == 1;
    missionButtons.at(i)->onClick.Connect(*this, [this, i] { OnMissionButtonClicked(i); });
  }
  // Comes after the marks are loaded and before CheckNotification, so the notification reflects
  // the state after a reset.
  if (Prefs::GetString("LastDailyMissionResetDate") != Clock::LocalNow().DayStamp()) {
    Log::Info("DailyMissionWindow: Manual Reset Triggered (Version Migration or Missed Reset)");
    Data::instance->ResetDailyCounts();
  }
  ShowGifts(missionRows, kRewards);
  CheckNotification();
  node.SetActive(false);
}

bool DailyMissionWindow::CheckMissionCondition(int index) {
  const Data& data = *Data::instance;
  // The whole array is worked out first, and the index is checked before it is used below. The
  // last mission needs the other three claimed, not merely fulfilled.
  const bool met[] = {true, data.DailyBlacksmithClearCount > 0, data.DailyClearCount >= kWinsNeeded,
                      Claimed(0) && Claimed(1) && Claimed(2)};
  return IsMission(index) && met[index];
}

void DailyMissionWindow::CheckNotification() {
  DairyPotti->SetActive(std::ranges::any_of(std::views::iota(0, kMissions), CanClaim));
}

void DailyMissionWindow::RefreshUI() {
  CheckNotification();
  // Extra clears are capped, so five still read as 3/3. The 3 in the text must change together
  // with kWinsNeeded.
  mission2ProgressText.SetText(Format("{0}/3", std::min(Data::instance->DailyClearCount, kWinsNeeded)));
  for (int i = 0; i < kMissions; ++i) {
    missionButtons[i]->interactable = CanClaim(i);
    missionClearMarks.at(i)->SetActive(Claimed(i));
  }
}

void DailyMissionWindow::Open() {
  node.SetActive(true);
  RefreshUI();
  PlaySE(SEName::DecideA);
}

void DailyMissionWindow::Close() {
  node.SetActive(false);
  PlaySE(SEName::DecideB);
}

void DailyMissionWindow::OnMissionButtonClicked(int index) {
  // The exchange sets the mark and returns the old one in a single step, so a repeated click ends
  // here before the payment.
  if (!IsMission(index) || std::exchange(Claimed(index), true)) return;
  kRewards[index].Pay();
  if (!kClaimLogs[index].empty()) Log::Info(kClaimLogs[index]);
  for (int i = 0; i < kMissions; ++i) Prefs::SaveInt(ClaimKey(i), Claimed(i) ? 1 : 0);
  // A claim can open another: once missions 0, 1 and 2 are claimed, this makes the button of
  // mission 3 active.
  RefreshUI();
  OpenRewardDialog(index);
  PlaySE(SEName::DecideA);
}

void DailyMissionWindow::OpenRewardDialog(int index) {
  PlaySE(SEName::CardLevelUp);
  // An index that names no mission leaves the dialog's earlier content in place.
  if (IsMission(index)) ShowGift(rewardDialogPanel, kRewards[index]);
  rewardDialogPanel.SetActive(true);
}

void DailyMissionWindow::CloseRewardDialog() {
  rewardDialogPanel.SetActive(false);
  PlaySE(SEName::DecideB);
}

void DailyMissionWindow::OnNewDay() {
  Log::Info("DailyMissionWindow: New Day Detected. Resetting missions...");
  RefreshUI();
}

}  // namespace vm
