/*
 * Counts cleared milestones by walking a fixed table of families, each with its number of stages;
 * rank and missions share the loop and differ only in how many levels a stage counts for.
 */
#include "game/state/StageTally.h"

#include "game/state/Milestone.h"

namespace vm {
namespace {

struct CountedStages {
  StageType type;
  int stages;
  int missionLevels;
};

constexpr int kRankLevels = 3;
constexpr CountedStages kCounted[] = {
    {StageType::Special, 3, 3},   {StageType::Challenge, 1, 3},   {StageType::Normal, 8, 3},
    {StageType::NightMare, 7, 3}, {StageType::Second, 6, 3},      {StageType::Event, 3, 1},
    {StageType::Hanabi, 3, 1},    {StageType::SeaSummer, 7, 1},   {StageType::Tower, 7, 1},
    {StageType::Halloween, 4, 1}, {StageType::Xmas, 4, 1},        {StageType::HebiYear, 4, 1},
    {StageType::RimitBoss, 1, 3}, {StageType::Anniversary, 4, 1},
};

int Count(bool forRank) {
  int cleared = 0;
  for (const auto& [type, stages, missionLevels] : kCounted) {
    for (int stage = 0; stage < stages; ++stage) {
      // A Halloween stage counts for up to 3 towards the rank but 1 towards the missions, so the
      // family's 4 stages give at most 12 and 4.
      for (int level = 0; level < (forRank ? kRankLevels : missionLevels); ++level) {
        cleared += Milestone{type, stage, static_cast<StageLevel>(level)}.Cleared() ? 1 : 0;
      }
    }
  }
  return cleared;
}

}  // namespace

int CountRank() { return Count(true); }
int CountCompletedStages() { return Count(false); }

}  // namespace vm
