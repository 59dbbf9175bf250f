/*
 * Tells whether a stage level is cleared and how to name it, from Data and the stage definitions.
 */
#include "game/state/Milestone.h"

#include "game/define/Definitions.h"
#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Prefs.h"

namespace vm {

bool Milestone::Cleared() const { return Data::instance->IsClearStage(stage, level, type); }

std::string Milestone::Name() const {
  const StageSO* found = Definitions::Get().FindStage(type, stage);
  if (!found) return "";
  return Format(Localized("{0}（{1}）", "{0} ({1})"), found->Name(), GetStageLevelText(level));
}

bool MainQuestLocked() {
  constexpr Milestone kFirstStage{StageType::Normal, 0, StageLevel::Easy};
  // While the BonusDungeon key is absent the quest is open, even with the first stage uncleared.
  return Prefs::HasKey("BonusDungeon") && !kFirstStage.Cleared();
}

}  // namespace vm
