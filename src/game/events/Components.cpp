#include "game/events/Components.h"

#include "engine/scene/Catalogue.h"

namespace vm {

void AddEventComponents(Catalogue&) {}

}  // namespace vm
