#include "game/events/Components.h"

#include "engine/scene/Catalogue.h"
#include "game/events/EventSelectWindow.h"
#include "game/events/exchange/Components.h"

namespace vm {

void AddEventComponents(Catalogue& catalogue) {
  catalogue.Add<EventSelectWindow>("EventSelectWindow");
  AddExchangeComponents(catalogue);
}

}  // namespace vm
