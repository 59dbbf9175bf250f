#pragma once

namespace vm {

/// Checks at start-up that the cloud backup can work.
class FirebaseManager {
 public:
  static bool IsFirebaseReady();

  void Start();
};

/// Logs what the same check says, and keeps nothing.
class FirebaseInit {
 public:
  void Start();
};

}  // namespace vm
