#pragma once

namespace vm {

class Catalogue;

/// Puts `Data`, `PlayerDeckData` and `TimeQuestManager` in the catalogue. They need no scene themselves, so a
/// thin component stands in for each where operations are called by name.
void AddDataOperations(Catalogue& catalogue);

}  // namespace vm
