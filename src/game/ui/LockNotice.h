#pragma once

#include "engine/widgets/Button.h"
#include "game/state/Milestone.h"

namespace vm {

/// Lets a tap on `lock` say, in a toast, the clear that opens what it covers.
void TellWhatOpens(Button& lock, const Milestone& until);

}  // namespace vm
