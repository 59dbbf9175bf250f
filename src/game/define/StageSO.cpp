/*
 * Decides whether a stage level is open and finds a level within a stage.
 */
#include "game/define/StageSO.h"

#include <algorithm>

namespace vm {

bool ClearStageData::IsClearedStage(const StageProgress& progress) const {
  // Checked first, so an unset requirement stays closed even with IsNoCondition.
  if (IsEmptySetting()) return false;
  return IsNoCondition || progress.IsClearStage(StageId, StageLevel, StageType);
}

const StageLevelData* StageSO::GetStageLevel(StageLevel stageLevel) const {
  const auto found = std::ranges::find(stageLevels, stageLevel, &StageLevelData::stageLevel);
  return found == stageLevels.end() ? nullptr : &*found;
}

}  // namespace vm
