#include "game/cards/Components.h"

#include "engine/scene/Catalogue.h"

namespace vm {

void AddCardComponents(Catalogue&) {}

}  // namespace vm
