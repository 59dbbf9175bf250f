#pragma once

#include "engine/Component.h"

namespace vm {

/// The pages of the first three battles. The turn goes on beneath them.
class BattleTutorial : public Component {
 public:
  /// Opens the lesson that belongs to this step of the tutorial, if any does.
  void PlayTutorial(int id);
  void OpenNumber(int id);
  void CloseCurrentObject() { ShowOnly(tutorialPrefabs, -1); }
  void Next();
  void Back();
  void Close();
  OPERATIONS(Component, PlayTutorial, OpenNumber, CloseCurrentObject, Next, Back, Close);

 private:
  void Start() override;

  NodeList tutorialPrefabs = Refs("tutorialPrefabs");
  Far<> retireButtonObject = FarRef("retireButtonObject");
  int currentId = -1;
};

}  // namespace vm
