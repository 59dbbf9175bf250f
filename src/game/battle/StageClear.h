#pragma once

#include "engine/Component.h"
#include "engine/widgets/Slider.h"

namespace vm {

/// The victory panel. It returns home by itself.
class StageClear : public Component {
 public:
  void Init();
  void StartAnimation();
  void GoTitleScene();
  void ClosePanel();
  /// Pays for a victory in the Christmas stage that carries the bonus mark.
  void ShowBonusAndGiveToken();
  void AddXmasTokens(int amount);
  OPERATIONS(Component, Init, StartAnimation, GoTitleScene, ClosePanel, ShowBonusAndGiveToken, AddXmasTokens);

 private:
  Node& canvasGroup = Ref("canvasGroup");
  Node& titleButtonRectTransform = Ref("titleButtonRectTransform");
  NodeList bonusPanels = Refs("bonusPanels");
  Node& bonuscanvasGroup = Ref("bonuscanvasGroup");
  Slider& slider = Ref<Slider>("slider");
  Node& emblem = Ref("emblem");
};

}  // namespace vm
