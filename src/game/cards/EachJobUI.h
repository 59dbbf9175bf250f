#pragma once

#include "engine/Component.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

namespace vm {

/// One job of the home screen's ring. A panel with skin toggles also lets the player choose what it wears.
class EachJobUI : public Component {
 public:
  EachJobUI();

  void SetJobUI(int jobTypeID);
  OPERATIONS(Component, SetJobUI);

 private:
  void ShowPicture(const std::string& picture);
  void ShowSkins();
  void ChooseSkin(int index);

  Image& playerJobIconImage = Ref<Image>("playerJobIconImage");
  Image* playerJobStandImage = OptionalRef<Image>("playerJobStandImage");
  Text* playerJobNameText = OptionalRef<Text>("playerJobNameText");
  Text* playerJobExplainText = OptionalRef<Text>("playerJobExplainText");
  Node* lockNote = OptionalRef("lockNote");
  Node* selectJobDot = OptionalRef("selectJobDot");
  std::vector<Toggle*> SkinToggles = Refs<Toggle>("SkinToggles");
  std::vector<Image*> skinIcons = Refs<Image>("skinIcons");
  int _currentJobTypeID = 0;
};

}  // namespace vm
