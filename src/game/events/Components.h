/*
 * Declares the call that registers the event components with a Catalogue.
 */
#pragma once

namespace vm {

class Catalogue;
void AddEventComponents(Catalogue& catalogue);

}  // namespace vm
