#pragma once

#include "engine/Component.h"

namespace vm {

/// Runs one of the story viewer's openers, as a control bound to it would. Without a viewer, nothing.
void TellTale(std::string_view opener);

/// A select window's way to the story viewer.
class EventTales : public Component {
 public:
  EventTales() {
    for (const char* name : {"storyManager", "storyObject"}) Linked<Component>(name, "StoryManager");
  }

  static void ShowCardLevelUp() { TellTale("CardLevelUp"); }
  static void HowTo() {}
  OPERATIONS(Component, ShowCardLevelUp, HowTo);
};

}  // namespace vm
