#pragma once

#include "engine/Component.h"

namespace vm {

/// Checks at start-up that the cloud backup can work.
class FirebaseManager : public Component {
 public:
  static bool IsFirebaseReady();

 private:
  void Start() override;
};

/// Logs what the same check says, and keeps nothing.
class FirebaseInit : public Component {
  void Start() override;
};

}  // namespace vm
