#pragma once

#include "engine/Component.h"

namespace vm {

struct StoryPage;

/// Shows the story and the notices, a page at a time. Its named openers are the tables of StoryOpeners.cpp.
class StoryManager : public Component {
 public:
  /// Adds every opener and chain to the type's operations.
  static void AddOpeners(ComponentType& type);

  /// An index that names no page hides the viewer.
  void DisplayPrefabAtIndex(int index);
  int GetCurrentIndex() const { return currentIndex; }
  void NextButtonClicked();
  void CloseStory();
  /// Runs an opener or a chain, as a control bound to it would.
  void Tell(std::string_view opener);
  OPERATIONS(Component, DisplayPrefabAtIndex, GetCurrentIndex, NextButtonClicked, CloseStory);

 private:
  void Fill(Node& view, const StoryPage& page);
  void FillScene(const StoryPage& page);

  Node& sceneView = Ref("sceneView");
  Node& noticeView = Ref("noticeView");
  int currentIndex = -1;
  Tween entrance;
};

}  // namespace vm
