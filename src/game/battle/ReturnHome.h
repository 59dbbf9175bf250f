#pragma once

#include "engine/time/Routine.h"
#include "game/ui/HomeRequest.h"

namespace vm {

/// Every way out of a battle: halts it, shows a tip for three seconds and loads the home scene.
/// Only the first call of a battle counts. `nextWindow` goes with `HomeRequest::NextWindow`.
void ReturnHome(HomeRequest request, int nextWindow = 0);

/// The last step of that. Only the engine can run it, as it outlives the scene.
Routine LoadHome(HomeRequest request);

}  // namespace vm
