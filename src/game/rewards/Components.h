/*
 * Declares the function that registers the reward components.
 */
#pragma once

namespace vm {

class Catalogue;
void AddRewardComponents(Catalogue& catalogue);

}  // namespace vm
