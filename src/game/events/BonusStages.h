#pragma once

#include "game/ui/StageList.h"

namespace vm {

/// Marks one stage, up to three times a day, once the village is cleared. The victory panel pays the bonus.
class XmasBonus : public StageMechanic {
 public:
  void OnOpen() override { CheckBonus(); }
  void CheckBonus();
  static void ResetDailyBonus();
  OPERATIONS(Component, CheckBonus, ResetDailyBonus);

 private:
  NodeList bonusIcons = Refs("bonusIcons");
};

/// Moves a mark to a stage at every visit, once the town is cleared. It is all trick: nothing pays it.
class HalloweenBonus : public StageMechanic {
 public:
  void OnOpen() override { CheckBonus(); }
  void CheckBonus();
  OPERATIONS(Component, CheckBonus);

 private:
  NodeList bonusIcons = Refs("bonusIcons");
};

}  // namespace vm
