/*
 * Declares the call that registers the token exchanges' components in a catalogue.
 */
#pragma once

namespace vm {

class Catalogue;
void AddExchangeComponents(Catalogue& catalogue);

}  // namespace vm
