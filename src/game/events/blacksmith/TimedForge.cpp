/*
 * Stores a forge as a packed UTC start time under a key for its stage, and derives the time left
 * from it.
 */
#include "game/events/blacksmith/TimedForge.h"

#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

std::string KeyOf(int stageIndex) { return Format("BS_Cooltime_{0}", stageIndex); }

}  // namespace

std::optional<double> TimedForge::SecondsLeft() const {
  const auto start = DateTime::ParsePacked(Prefs::GetString(KeyOf(stageIndex)));
  if (!start) return std::nullopt;
  return kSeconds - Clock::UtcNow().SecondsSince(*start);
}

void TimedForge::SetSecondsLeft(int seconds) const {
  // Moves the start instead of storing a duration: 3 seconds left means a start 3597 seconds ago.
  Prefs::SaveString(KeyOf(stageIndex), Clock::UtcNow().AddSeconds(seconds - kSeconds).Packed());
}

void TimedForge::Remove() const {
  Prefs::DeleteKey(KeyOf(stageIndex));
  Prefs::Flush();
}

}  // namespace vm
