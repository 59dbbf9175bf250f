/*
 * Marks one event stage with a bonus icon once the family's last stage is cleared on Easy.
 * XmasBonus keeps its mark in Prefs and draws again only when no valid mark is stored and the
 * day's count allows it, while HalloweenBonus draws afresh at each check. Both hand the result to
 * ShowOnly, with kNoBonus while the family is unfinished.
 */
#include "game/events/BonusStages.h"

#include "game/state/Milestone.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"

namespace vm {
namespace {

constexpr int kLastStage = 3, kNoBonus = -1, kDrawsPerDay = 3;
constexpr std::string_view kXmasBonusKey = "XmasBonus", kDrawDayKey = "LastBonusDrawDate",
                           kDrawCountKey = "BonusDrawCountToday";

bool IsFinished(StageType family) { return Milestone{family, kLastStage, StageLevel::Easy}.Cleared(); }

// The stored mark is left alone, so one drawn yesterday and still in Prefs stands today without a
// new draw.
void StartCountingToday() {
  Prefs::SetString(kDrawDayKey, Clock::LocalNow().DashedDay());
  Prefs::SaveInt(kDrawCountKey, 0);
}

}  // namespace

void XmasBonus::CheckBonus() {
  if (!IsFinished(StageType::Xmas)) return ShowOnly(bonusIcons, kNoBonus);
  // Must come before the count is read, or yesterday's three draws would block today's.
  if (Prefs::GetString(kDrawDayKey) != Clock::LocalNow().DashedDay()) StartCountingToday();
  const int stages = static_cast<int>(bonusIcons.size()), draws = Prefs::GetInt(kDrawCountKey);
  int marked = Prefs::GetInt(kXmasBonusKey, kNoBonus);
  if (draws >= kDrawsPerDay) {
    Log::Info("今日の抽選回数が上限に達しました。再抽選は行いません。");
  } else if (marked >= 0 && marked < stages) {
    Log::Info(Format("既にボーナスがステージ {0} に設定されています。再抽選は行いません。", marked));
  } else {
    marked = Random::Range(0, stages);
    Prefs::SetInt(kXmasBonusKey, marked);
    Prefs::SaveInt(kDrawCountKey, draws + 1);
    Log::Info(Format("新しいボーナスがステージ {0} に設定されました。", marked));
  }
  ShowOnly(bonusIcons, marked);
}

void XmasBonus::ResetDailyBonus() {
  StartCountingToday();
  Log::Info("ボーナス回数がリセットされました。");
}

void HalloweenBonus::CheckBonus() {
  if (!IsFinished(StageType::Halloween)) return ShowOnly(bonusIcons, kNoBonus);
  const int marked = Random::Range(0, kLastStage + 1);
  Prefs::SetInt("HalloweenBonus", marked);
  ShowOnly(bonusIcons, marked);
  Log::Info(Format("ボーナスがステージ {0} に表示されました。", marked));
}

}  // namespace vm
