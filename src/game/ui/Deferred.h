#pragma once

#include "engine/Component.h"

namespace vm {

/// Makes the template named by `shows` when its node is first shown, which keeps it out of the scene's load.
class Deferred : public Component {
  void Awake() override { Prefab(shows).Instantiate(node); }

  std::string shows = Settings().Required("shows");
};

}  // namespace vm
