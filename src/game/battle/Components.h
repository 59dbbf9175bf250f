/*
 * Declares the one call that registers the battle's component types.
 */
#pragma once

namespace vm {

class Catalogue;
void AddBattleComponents(Catalogue& catalogue);

}  // namespace vm
