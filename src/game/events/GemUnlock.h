#pragma once

#include "game/ui/StageList.h"

namespace vm {

/// A panel over an event that the player removes once, for gems.
class GemUnlock : public StageMechanic {
 public:
  static constexpr int unlockCostEXP = 30;

  void OnOpen() override { CheckUnlock(); }
  void CheckUnlock();
  void TryUnlockEventStage();
  OPERATIONS(Component, CheckUnlock, TryUnlockEventStage);

 private:
  std::string unlockKey = Settings().Required("unlockKey");
  Node& LockPanel = Ref("LockPanel");
};

}  // namespace vm
