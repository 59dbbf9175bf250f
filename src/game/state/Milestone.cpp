#include "game/state/Milestone.h"

#include "game/state/Data.h"

namespace vm {

bool Milestone::Cleared() const { return Data::instance->IsClearStage(stage, level, type); }

}  // namespace vm
