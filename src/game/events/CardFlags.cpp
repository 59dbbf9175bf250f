/*
 * Ties numbered card flags to the stage clears that earn them, from one table of runs. CardFlagOf
 * looks up a single flag, while WriteCardFlags walks a family's runs and stores the flags that are
 * earned but not yet saved.
 */
#include "game/events/CardFlags.h"

#include <stdexcept>

#include "game/state/DataKeys.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

using enum StageType;

/// Flags that consecutive stages earn.
struct FlagRun {
  StageType family;
  std::string_view prefix;
  int first, last;
  int firstStage = 0;
  StageLevel level = StageLevel::Easy;

  CardFlag Flag(int number) const {
    // HebiYear begins at card 5 and stage 1, so card 7 belongs to stage 1 + 7 - 5 = 3.
    return {NumberedKey(prefix, number), {family, firstStage + number - first, level}};
  }
};

constexpr FlagRun kRuns[] = {
    {Tower, "CookCard", 1, 8},
    {SeaSummer, "SeaCard", 1, 7},
    {Forge, "ForgeCard", 1, 4},
    {Halloween, "HalloweenCard", 1, 4},
    {Xmas, "XmasCard", 1, 4},
    {HebiYear, "HebiYearCard", 5, 7, 1},
    {Robot, "RobotCard", 1, 4},
    {Anniversary, "AnnivCard", 1, 4},
    {Xmas_J, "Xmas_JCard", 1, 3},
    {Star, "StarCard", 1, 6},
    {Star, "StarCard", 7, 12, 0, StageLevel::Normal},
};

}  // namespace

CardFlag CardFlagOf(StageType family, int number) {
  // These two vary the level and not the stage: number 1 is level 0 of stage 0. They have no run
  // in kRuns, so WriteCardFlags writes nothing for them.
  if (family == Beast || family == Healer)
    return {NumberedKey(NameOf(family), number), {family, 0, static_cast<StageLevel>(number - 1)}};
  for (const FlagRun& run : kRuns) {
    if (run.family == family && number >= run.first && number <= run.last) return run.Flag(number);
  }
  throw std::out_of_range("the family has no such card flag");
}

void WriteCardFlags(StageType family) {
  for (const FlagRun& run : kRuns) {
    if (run.family != family) continue;
    for (int number = run.first; number <= run.last; ++number) {
      const auto [key, earnedBy] = run.Flag(number);
      if (!Prefs::HasKey(key) && earnedBy.Cleared()) Prefs::SetInt(key, 1);
    }
  }
}

}  // namespace vm
