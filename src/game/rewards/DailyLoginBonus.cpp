/*
 * Runs the seven-step login bonus and starts the daily resets when the date changes. Progress
 * lives in Prefs: LoginDay counts the rewards claimed, and TodayRewardClaimed blocks a second
 * claim until the next reset. Since the count moves with claims and not with dates, a missed day
 * costs no reward. Init looks for a new day first and draws afterwards; a claim then pays, moves
 * the count and redraws.
 */
#include "game/rewards/DailyLoginBonus.h"

#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/state/Milestone.h"
#include "game/ui/GiftView.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Saturate.h"

namespace vm {
namespace {

using enum RewardType;

constexpr Gift dailyRewards[] = {{Gold, 100}, {EXP, 5}, {MAXHP, 1}, {EXP, 5}, {EXP, 100}, {MAXHP, 1}, {Skin}};
constexpr int kDays = std::size(dailyRewards);

constexpr std::string_view LastLoginKey = "LastLoginDate";
constexpr std::string_view LoginDayKey = "LoginDay";
constexpr std::string_view RewardClaimedPrefix = "RewardClaimed_";
constexpr std::string_view LastClaimDateKey = "LastClaimDate";
constexpr std::string_view TodayRewardClaimedKey = "TodayRewardClaimed";

// A negative stored value would index before the start of dailyRewards.
int LoginDay() { return std::max(0, Prefs::GetInt(LoginDayKey)); }
bool CanClaim() { return LoginDay() < kDays && Prefs::GetInt(TodayRewardClaimedKey) == 0; }

DateTime LastLogin() {
  const auto stored = DateTime::ParseCulture(Prefs::GetString(LastLoginKey, DateTime{}.Culture()));
  if (!stored) Log::Error("Failed to parse last login date. Resetting to default.");
  return stored.value_or(DateTime{});
}

}  // namespace

// The order matters: CheckAndResetRewardClaim clears yesterday's claim mark, and UpdatePanel reads
// that mark to decide whether the home entry shows.
void DailyLoginBonus::Init(HomeShell& owner) {
  CheckNewDay();
  CheckAndResetRewardClaim();
  CheckDailyLoginBonus();
  ShowGifts(dayViews, dailyRewards);
  ShowGift(secondDayPreviewPanel, dailyRewards[1]);
  UpdatePanel();
  Close();
  owner.OnMark();
}

void DailyLoginBonus::CheckNewDay() {
  const DateTime today = Clock::LocalNow().Date();
  // An earlier or equal date stops here, so setting the clock back doesn't advance the five-day
  // window.
  if (today <= LastLogin()) return Log::Info("No new login bonus for today.");
  Log::Info("New day detected, preparing for login bonus.");
  Prefs::SetString(LastLoginKey, today.Culture());
  // LoginDay is the number already claimed, so one more is the step now reached. The saturating
  // sum keeps a huge stored value from overflowing.
  fiveDailyMissionWindow->OnNewDay(SaturatingAdd(LoginDay(), 1));
}

// A save whose seven days are all claimed has earned the skin, also where the last step didn't pay it (a
// save of a longer list, or one put together from a backup), and the title then no longer offers the bonus.
void DailyLoginBonus::CheckDailyLoginBonus() {
  if (LoginDay() < kDays || Prefs::GetInt(NumberedKey(RewardClaimedPrefix, kDays - 1)) != 1) return;
  if (Prefs::GetInt("SpecialSkin") == 1) return;
  Prefs::SetInt("SpecialSkin", 1);
  Data::instance->SpecialSkinUnlock();
}

// Any other date starts a new day, also an earlier one.
void DailyLoginBonus::CheckAndResetRewardClaim() {
  const std::string today = Clock::LocalNow().DayStamp();
  if (Prefs::GetString(LastClaimDateKey) == today) return;
  Prefs::SetInt("RewardCount", 0);
  Prefs::SetInt(TodayRewardClaimedKey, 0);
  Data::instance->ResetDailyQuestCount();
  Data::instance->ResetDailyCounts();
  Prefs::SetInt("TodayTicket", 1);
  Prefs::SetInt("TodayGet", 0);
  Prefs::SetInt("TodayInfo", 0);
  starStageSelectWindow->ResetDailyBonus();
  // The date is written last, so a reset cut short before this point runs again at the next check.
  Prefs::SaveString(LastClaimDateKey, today);
}

void DailyLoginBonus::UpdatePanel() {
  // LoginDay is also the index of the next reward: after two claims it is 2, the third frame.
  ShowOnly(rewardFrames, LoginDay());
  for (int day = 0; day < kDays; ++day) {
    rewardClaimedImages.at(day)->SetActive(Prefs::GetInt(NumberedKey(RewardClaimedPrefix, day)) == 1);
  }
  homeEntry->SetActive(CanClaim() && kLessonsDone.Cleared());
}

void DailyLoginBonus::Open() {
  rewardPanel.SetActive(CanClaim());
  if (!CanClaim()) return Log::Info("Today's reward is already claimed or all rewards have been claimed.");
  UpdatePanel();
  PlaySE(SEName::CardLevelUp);
}

void DailyLoginBonus::OnClaimButtonClicked() {
  Close();
  // Read before the payment, because GiveDailyBonus raises LoginDay and the lines below still need
  // the day just claimed.
  const int day = LoginDay();
  if (day >= kDays) Log::Info("All rewards have been claimed.");
  if (!CanClaim()) return;
  GiveDailyBonus(day);
  PlaySE(SEName::DecideA);
  Log::Info(Format("Day {0} reward claimed.", day + 1));
  // The preview of the second day follows the first claim alone.
  if (day > 0) return;
  secondDayPreviewPanel.SetActive(true);
  PlaySE(SEName::Bonus);
}

// `day` must lie between 0 and 6, which CanClaim ensures for the caller. For day 2 it pays one
// MAXHP, marks reward 2 as claimed and stores 3 as the next LoginDay.
void DailyLoginBonus::GiveDailyBonus(int day) {
  dailyRewards[day].Pay();
  Prefs::SetInt(NumberedKey(RewardClaimedPrefix, day), 1);
  Prefs::SetInt(LoginDayKey, day + 1);
  Prefs::SetInt(TodayRewardClaimedKey, 1);
  UpdatePanel();
}

}  // namespace vm
