#pragma once

#include <string>

#include "game/define/StageType.h"

namespace vm {

/// One level of one stage, as the tables of gates, prompts and rewards name it.
struct Milestone {
  StageType type;
  int stage;
  StageLevel level;

  bool Cleared() const;
  /// The stage and level in the game's language, "Mistwood (NORMAL)"; empty for a stage that isn't defined.
  std::string Name() const;
};

inline constexpr Milestone kLessonsDone{StageType::Special, 0, StageLevel::Hard};
inline constexpr Milestone kGoldStageOpen{StageType::Normal, 3, StageLevel::Easy};
inline constexpr Milestone kEventsOpen{StageType::Normal, 5, StageLevel::Easy};
inline constexpr Milestone kCampaignDone{StageType::Normal, 7, StageLevel::Hard};
inline constexpr Milestone kNightmareDone{StageType::NightMare, 6, StageLevel::Hard};

/// Once the gold stage has been offered, the main quest is locked until its first stage is cleared.
bool MainQuestLocked();

}  // namespace vm
