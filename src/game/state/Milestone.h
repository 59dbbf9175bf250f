#pragma once

#include "game/define/StageType.h"

namespace vm {

/// One level of one stage, as the tables of gates, prompts and rewards name it.
struct Milestone {
  StageType type;
  int stage;
  StageLevel level;

  bool Cleared() const;
};

inline constexpr Milestone kLessonsDone{StageType::Special, 0, StageLevel::Hard};
inline constexpr Milestone kCampaignDone{StageType::Normal, 7, StageLevel::Hard};

}  // namespace vm
