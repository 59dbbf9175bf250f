#pragma once

#include "engine/Component.h"

namespace vm {

/// Says that something is done. Its wording is the scene's.
class ResultPanel : public Component {
 public:
  void Open(const std::string& /*text*/) { panel.SetActive(true); }
  void Close() { panel.SetActive(false); }
  OPERATIONS(Component, Open, Close);

 private:
  Node& panel = Ref("panel");
};

}  // namespace vm
