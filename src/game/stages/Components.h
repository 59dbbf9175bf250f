/*
 * Declares the call that registers the stage components with a Catalogue.
 */
#pragma once

namespace vm {

class Catalogue;
void AddStageComponents(Catalogue& catalogue);

}  // namespace vm
