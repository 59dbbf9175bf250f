#pragma once

namespace vm {

class Catalogue;

/// The score events, the job ladders, the errand board and the smithy.
void AddMechanicComponents(Catalogue& catalogue);

}  // namespace vm
