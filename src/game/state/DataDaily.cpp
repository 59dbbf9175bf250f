/*
 * Counts what the player does in a day and starts the counts again. Days are local calendar stamps
 * from `Today`, compared as text with a stored stamp. Battle and blacksmith counts live in fields,
 * whereas star clears and their rewards live in `Prefs` alone. `Load` notices a new day for the
 * quests by itself, but `ResetDailyCounts` does no date check and leaves the moment to its caller.
 */
#include "game/state/Data.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Saturate.h"

namespace vm {
namespace {

constexpr std::string_view kForgeSkipKey = "DailyBlacksmithAdSkipUsed";
constexpr std::string_view kStarClearsKey = "DailyStarClearCount";
constexpr int kStarStageOpeningRewards = 5;

/// A second star token, paid once a day for that many clears.
struct StarReward {
  int number;
  int clears;
  std::string_view givenKey;
};

// The fourth star clear of a day pays one token and the sixth another, so six clears give 2 in
// all.
constexpr StarReward kStarRewards[] = {{1, 4, "DailyStarReward1Given"}, {2, 6, "DailyStarReward2Given"}};

std::string Today() { return Clock::LocalNow().DayStamp(); }

}  // namespace

void Data::IncrementBattleWinCount() {
  Log::Info(Format("バトル勝利数: {0}", Prefs::AddInt(Key_BattleWinCount, 1)));
  Prefs::Flush();
  // With a blacksmith stage ID of 0 or more, the win counts in both daily counters.
  if (nowBlackSmithStageID >= 0) IncrementDailyBlacksmithClearCount();
  DailyClearCount = SaturatingAdd(DailyClearCount, 1);
}

void Data::IncrementDailyBlacksmithClearCount() {
  DailyBlacksmithClearCount = SaturatingAdd(DailyBlacksmithClearCount, 1);
}

// The count and the given flags go together: a flag left behind would withhold the next day's
// reward.
void Data::ForgetStarClears() {
  Prefs::DeleteKey(kStarClearsKey);
  for (const StarReward& reward : kStarRewards) Prefs::DeleteKey(reward.givenKey);
  Prefs::Flush();
}

void Data::CountUpDailyStarClear() {
  // Nothing is counted until star stage 5 has been cleared on Easy, whichever star stage is being
  // played.
  if (nowStarStageID < 0 || !IsClearStage(kStarStageOpeningRewards, StageLevel::Easy, StageType::Star))
    return;
  if (Prefs::GetString("LastClaimDate") != Today()) ForgetStarClears();
  const int clears = Prefs::AddInt(kStarClearsKey, 1);
  for (const StarReward& reward : kStarRewards) {
    // The flag, not an exact match, keeps a reward to once: a fifth clear passes the test for 4
    // again but finds the flag set.
    if (clears < reward.clears || Prefs::GetInt(reward.givenKey) != 0) continue;
    ChangePlayerStarToken2(1);
    Prefs::SetInt(reward.givenKey, 1);
    Prefs::SetInt("DailyStarShowRewardGetPanel", 1);
    Log::Info(Format("[StarStage] デイリー報酬{0}: StarToken2 +1", reward.number));
  }
  Prefs::SaveInt("DailyStarClearNewCountFlag", 1);
}

void Data::SaveBlacksmithAdSkipStatus() { Prefs::SaveInt(kForgeSkipKey, DailyBlacksmithAdSkipUsed ? 1 : 0); }
void Data::LoadBlacksmithAdSkipStatus() { DailyBlacksmithAdSkipUsed = Prefs::GetInt(kForgeSkipKey) == 1; }

void Data::ResetDailyCounts() {
  DailyClearCount = 0;
  DailyBlacksmithClearCount = 0;
  DailyMissionClaimed.fill(false);
  for (int mission = 0; mission < std::ssize(DailyMissionClaimed); ++mission) {
    Prefs::DeleteKey(NumberedKey("DailyMissionClaimed_", mission));
  }
  // Field and key are cleared together, or `LoadBlacksmithAdSkipStatus` would bring the used skip
  // back.
  DailyBlacksmithAdSkipUsed = false;
  Prefs::DeleteKey(kForgeSkipKey);
  ForgetStarClears();
  Prefs::SaveString("LastDailyMissionResetDate", Today());
}

void Data::ResetDailyQuestCount() {
  dailyImmediateQuestRemaining = DailyImmediateQuestLimit;
  // Without today's stamp, `Load` would hand out 3 fresh quests each time it runs.
  Prefs::SetString(Key_LastQuestResetDate, Today());
  Save();
}

void Data::Save() { Prefs::SaveInt(Key_DailyImmediateQuestRemaining, dailyImmediateQuestRemaining); }

void Data::Load() {
  dailyImmediateQuestRemaining = Prefs::GetInt(Key_DailyImmediateQuestRemaining, DailyImmediateQuestLimit);
  if (Prefs::GetString(Key_LastQuestResetDate) != Today()) ResetDailyQuestCount();
}

}  // namespace vm
