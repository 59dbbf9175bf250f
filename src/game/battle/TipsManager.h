#pragma once

#include "engine/Component.h"
#include "engine/widgets/Slider.h"

namespace vm {

/// Covers the screen with a hint on the way home.
class TipsManager : public Component {
 public:
  void Init();
  void ShowRandomTipsPanel();
  void ShowRandomOne();
  void ShowByPlayerJob();
  OPERATIONS(Component, Init, ShowRandomTipsPanel, ShowRandomOne, ShowByPlayerJob);

 private:
  bool CheckGroups() const;

  NodeList tipsPanels = Refs("tipsPanels");
  Node& canvasGroup = Ref("canvasGroup");
  Slider& slider = Ref<Slider>("slider");
  NodeList groupObjects = Refs("groupObjects");  // By job.
};

}  // namespace vm
