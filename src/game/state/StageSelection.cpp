/*
 * Chooses the stage being played and turns it into a key: choosing clears every family's id before
 * setting one, and reading back returns the first family, in the reader's order, whose id is 0 or
 * more.
 */
#include "game/state/StageSelection.h"

#include "game/define/Definitions.h"
#include "platform/Format.h"

namespace vm {

std::string StageSelection::StageKey(int stageID, StageLevel stageLevel, StageType stageType) {
  return Format("{0}_{1}_{2}", stageID, stageLevel, stageType);
}

const StageSelection::StageList& StageSelection::Stages(StageType type) {
  return Definitions::Get().Stages(type);
}

void StageSelection::SelectStage(StageType type, int stageID, StageLevel stageLevel) {
  ResetAllStageIDs();
  NowStageID(type) = stageID;
  nowStageLevel = stageLevel;
}

std::optional<StageChoice> StageSelection::SelectedStage(ModeReader reader) const {
  for (const StageType type : ReadingOrder(reader)) {
    if (NowStageID(type) >= 0) return StageChoice{type, NowStageID(type)};
  }
  return std::nullopt;
}

std::string StageSelection::CurrentStageKey() const {
  // With nothing chosen, the default choice stands in, so the key starts with stage 0.
  const StageChoice choice = SelectedStage().value_or(StageChoice{});
  return StageKey(choice.stageID, nowStageLevel, choice.type);
}

}  // namespace vm
