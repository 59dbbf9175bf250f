/*
 * Keeps a separate wait for each stage level by saving the UTC time of the last play and working
 * out the rest whenever it is asked for. The controller uses the result to enable its button and
 * fill its text. A press checks the wait again, records the play and refreshes both.
 */
#include "game/stages/EventDungeon.h"

#include <algorithm>
#include <cmath>

#include "game/ui/Glossed.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

using Cooldown = EventDungeonCooldownManager;

constexpr int kHour = 3600;

std::string KeyOf(StageLevel level) { return Format("{0}{1}", Cooldown::Key_LastPlayTime, level); }

}  // namespace

int Cooldown::GetCooldownSeconds(StageLevel level) {
  if (level == StageLevel::Normal) return 3 * kHour;
  if (level == StageLevel::Hard) return 6 * kHour;
  // A level other than Normal, Hard and VeryHard waits one hour.
  return level == StageLevel::VeryHard ? 24 * kHour : kHour;
}

DateTime Cooldown::GetLastPlayTime(StageLevel level) {
  return DateTime::ParsePacked(Prefs::GetString(KeyOf(level), "0")).value_or(DateTime{});
}

float Cooldown::GetRemainingSeconds(StageLevel level) {
  const double waited = Clock::UtcNow().SecondsSince(GetLastPlayTime(level));
  // Stops at zero once the wait is over. On Hard, five hours after a play, 21600 - 18000 leaves
  // 3600 seconds.
  return static_cast<float>(std::max(0.0, GetCooldownSeconds(level) - waited));
}

void Cooldown::RecordClear(StageLevel level) { Prefs::SaveString(KeyOf(level), Clock::UtcNow().Packed()); }

void EventDungeonController::UpdateUI() {
  playButton.interactable = Cooldown::CanPlay(currentLevel);
  if (playButton.interactable) return ShowGlossed(cooldownText, "挑戦可能", "Ready to ring");
  const std::string left = FormatTime(Cooldown::GetRemainingSeconds(currentLevel));
  ShowGlossed(cooldownText, left, left);
}

std::string EventDungeonController::FormatTime(float seconds) {
  // Rounds to milliseconds before dropping the fraction, so 59.9996 counts as 60 seconds, while
  // 3661.5 becomes 3661 and shows as 01:01:01.
  const int64_t whole = std::llround(seconds * 1000.0) / 1000;
  return Format("{0:D2}:{1:D2}:{2:D2}", whole / kHour, whole / 60 % 60, whole % 60);
}

void EventDungeonController::OnPlayButtonPressed() {
  if (!Cooldown::CanPlay(currentLevel)) return Log::Info("まだクールタイム中です。");
  OnClearStage();
}

void EventDungeonController::OnClearStage() {
  Cooldown::RecordClear(currentLevel);
  UpdateUI();
}

}  // namespace vm
