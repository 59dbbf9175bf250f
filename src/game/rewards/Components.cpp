#include "game/rewards/Components.h"

#include "engine/scene/Catalogue.h"

namespace vm {

void AddRewardComponents(Catalogue&) {}

}  // namespace vm
