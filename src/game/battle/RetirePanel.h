#pragma once

#include "engine/Component.h"
#include "game/battle/ReturnHome.h"

namespace vm {

/// Asks whether the player really wants to give up the battle.
class RetirePanel : public Component {
 public:
  void OpenPanel() { node.SetActive(true); }
  void ClosePanel() { node.SetActive(false); }
  void GoToTitle() { ReturnHome(HomeRequest::Plain); }
  OPERATIONS(Component, OpenPanel, ClosePanel, GoToTitle);

  Far<> retireButton = FarRef("retireButton");
  Node& closeButton = Ref("closeButton");
  Node& goTitleButton = Ref("goTitleButton");
};

}  // namespace vm
