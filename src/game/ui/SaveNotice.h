#pragma once

#include "engine/Component.h"
#include "engine/widgets/Text.h"

namespace vm {

/// Tells the player when the save could not be read at start-up, and for as long as it cannot be written.
class SaveNotice : public Component {
 public:
  void Dismiss() { unreadablePanel.SetActive(false); }
  OPERATIONS(Component, Dismiss);

 private:
  void Start() override;

  Node& unreadablePanel = Ref("unreadablePanel");
  Text& movedToText = Ref<Text>("movedToText");
  Node& writeWarning = Ref("writeWarning");
};

}  // namespace vm
