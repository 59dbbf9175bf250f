/*
 * Calls one of the story viewer's operations by name, if there's a viewer.
 */
#include "game/events/Tales.h"

#include "engine/scene/Catalogue.h"

namespace vm {

void TellTale(std::string_view opener) {
  if (auto* viewer = Find<Component>("StoryManager"))
    viewer->Type().operations.at(std::string(opener)).call(*viewer, {});
}

}  // namespace vm
