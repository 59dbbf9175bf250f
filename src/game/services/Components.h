/*
 * Declares the one call that registers the services' components in a catalogue.
 */
#pragma once

namespace vm {

class Catalogue;
void AddServiceComponents(Catalogue& catalogue);

}  // namespace vm
