/*
 * Declares the one call that registers the game-state components in a catalogue.
 */
#pragma once

namespace vm {

class Catalogue;
void AddStateComponents(Catalogue& catalogue);

}  // namespace vm
