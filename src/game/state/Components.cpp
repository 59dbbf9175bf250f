#include "game/state/Components.h"

#include "engine/scene/Catalogue.h"

namespace vm {

void AddStateComponents(Catalogue&) {}

}  // namespace vm
