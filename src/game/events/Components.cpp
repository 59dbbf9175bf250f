#include "game/events/Components.h"

#include "engine/scene/Catalogue.h"
#include "game/events/exchange/Components.h"

namespace vm {

void AddEventComponents(Catalogue& catalogue) { AddExchangeComponents(catalogue); }

}  // namespace vm
