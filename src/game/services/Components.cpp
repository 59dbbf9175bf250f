#include "game/services/Components.h"

#include "engine/scene/Catalogue.h"
#include "game/services/SoundManager.h"

namespace vm {

void AddServiceComponents(Catalogue& catalogue) { catalogue.Add<SoundManager>("SoundManager"); }

}  // namespace vm
