#include "game/battle/Components.h"

#include "engine/scene/Catalogue.h"

namespace vm {

void AddBattleComponents(Catalogue&) {}

}  // namespace vm
