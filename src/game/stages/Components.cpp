#include "game/stages/Components.h"

#include "engine/scene/Catalogue.h"

namespace vm {

void AddStageComponents(Catalogue&) {}

}  // namespace vm
