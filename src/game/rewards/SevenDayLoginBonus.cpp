/*
 * Runs a calendar of seven gifts, moved on by claims and not by dates. The saved day is the number
 * of gifts claimed so far, so a missed day loses nothing and the calendar ends at seven. Init
 * clears the claimed flag on a new date and puts the waiting gift on the home screen; a tap opens
 * the calendar, and claiming pays, saves the progress and shows the result.
 */
#include "game/rewards/SevenDayLoginBonus.h"

#include "game/services/SoundManager.h"
#include "game/state/Milestone.h"
#include "game/ui/GiftView.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

using enum RewardType;

constexpr Gift kGifts[] = {{Gold, 100},      {GachaTicket, 1}, {EXP, 5},        {Gold, 300},
                           {GachaTicket, 1}, {EXP, 10},        {GachaTicket, 3}};
// Runs parallel to kGifts and is read with the same index, so change both together.
constexpr const char* kLogLines[] = {"[7日ログボ] Day1: Gold +100",
                                     "[7日ログボ] Day2: Ticket +1",
                                     "[7日ログボ] Day3: EXP +5",
                                     "[7日ログボ] Day4: Gold +300",
                                     "[7日ログボ] Day5: Ticket +1",
                                     "[7日ログボ] Day6: EXP +10",
                                     "[7日ログボ] Day7: Ticket +3 (最終日ボーナス)"};
constexpr int kDays = std::size(kGifts);

constexpr std::string_view SevenDayLoginDayKey = "SevenLogin_Day";
constexpr std::string_view SevenDayClaimedTodayKey = "SevenLogin_ClaimedToday";
constexpr std::string_view kLastClaimKey = "SevenLogin_LastClaimDate";

// After the last claim the saved day is 7, which the clamp turns into 6, the last valid index.
int TodayIndex() { return std::clamp(Prefs::GetInt(SevenDayLoginDayKey), 0, kDays - 1); }
bool CanClaim() {
  return Prefs::GetInt(SevenDayLoginDayKey) < kDays && Prefs::GetInt(SevenDayClaimedTodayKey) != 1;
}

}  // namespace

void SevenDayLoginBonus::Init(HomeShell&) {
  if (kLessonsDone.Cleared()) Init();
}

void SevenDayLoginBonus::Init() {
  // The flag holds for one local date. Once the stamp of the last claim differs from today's, the
  // next gift may be claimed.
  if (Prefs::GetString(kLastClaimKey) != Clock::LocalNow().DayStamp())
    Prefs::SaveInt(SevenDayClaimedTodayKey, 0);
  rewardDialog.SetActive(false);
  completeDialog.SetActive(false);
  // Clears an earlier gift first, so running Init again doesn't leave two on the screen.
  RemoveAnim();
  // Its place in the home screen's top row takes no room while there is nothing to claim.
  animParent->SetActive(CanClaim());
  if (!CanClaim()) return;
  currentAnimInstance = &dayAnimPrefab.Instantiate(*animParent);
  currentAnimInstance->Child<Image>("icon").SetSprite(kGifts[TodayIndex()].Sprite());
  Animate().Wait(0.5f).Play(*currentAnimInstance, "gift-hop");
}

void SevenDayLoginBonus::RemoveAnim() {
  if (currentAnimInstance) currentAnimInstance->Destroy();
}

void SevenDayLoginBonus::OnAnimTapped() {
  if (currentAnimInstance) currentAnimInstance->SetActive(false);
  animParent->SetActive(false);
  ShowGifts(dayViews, kGifts);
  // Stamps the days already claimed: with a saved day of 3, indexes 0 to 2 are stamped and index 3
  // is today's.
  for (int day = 0; day < kDays; ++day) dayViews[day]->Child("stamp").SetActive(day < TodayIndex());
  ShowOnly(rewardContents, TodayIndex());
  rewardDialog.SetActive(true);
  PlaySE(SEName::CardLevelUp);
}

void SevenDayLoginBonus::OnClaimButtonClicked() {
  rewardDialog.SetActive(false);
  if (!CanClaim()) return;
  // Read before the saved day moves on, because the log line and the dialog below still need the
  // gift just paid.
  const int day = TodayIndex();
  kGifts[day].Pay();
  Log::Info(kLogLines[day]);
  Prefs::SetInt(SevenDayClaimedTodayKey, 1);
  Prefs::SetInt(SevenDayLoginDayKey, day + 1);
  Prefs::SaveString(kLastClaimKey, Clock::LocalNow().DayStamp());
  ShowGift(completeDialog, kGifts[day]);
  completeDialog.SetActive(true);
  PlaySE(SEName::DecideA);
}

void SevenDayLoginBonus::OnCloseCompleteDialog() {
  completeDialog.SetActive(false);
  RemoveAnim();
  PlaySE(SEName::DecideB);
}

// Leaves the last claim date alone: Init uses it just to clear the claimed flag, which is already
// deleted here.
void SevenDayLoginBonus::DebugReset() {
  Prefs::DeleteKey(SevenDayLoginDayKey);
  Prefs::DeleteKey(SevenDayClaimedTodayKey);
  Prefs::Flush();
  Log::Info("[7日ログボ] リセット完了");
}

}  // namespace vm
