/*
 * Fills a catalogue with the data operations, then with the two Firebase components, each under
 * its class name.
 */
#include "game/state/Components.h"

#include "engine/scene/Catalogue.h"
#include "game/state/DataOperations.h"
#include "game/state/FirebaseManager.h"

namespace vm {

void AddStateComponents(Catalogue& catalogue) {
  AddDataOperations(catalogue);
  catalogue.Add<FirebaseInit>("FirebaseInit");
  catalogue.Add<FirebaseManager>("FirebaseManager");
}

}  // namespace vm
