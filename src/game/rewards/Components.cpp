/*
 * Registers the reward components with the catalogue under their names, and adds the operations
 * that aren't listed in the classes themselves.
 */
#include "game/rewards/Components.h"

#include "engine/scene/Catalogue.h"
#include "game/rewards/DailyLoginBonus.h"
#include "game/rewards/DailyMissionWindow.h"
#include "game/rewards/MissionWindow.h"
#include "game/rewards/NewYear2026Reward.h"
#include "game/rewards/RewardBoxIWindow.h"
#include "game/rewards/SevenDayLoginBonus.h"

namespace vm {

void AddRewardComponents(Catalogue& catalogue) {
  catalogue.Add<DailyLoginBonus>("DailyLoginBonus");
  catalogue.Add<DailyMissionWindow>("DailyMissionWindow");
  catalogue.Add<FiveDailyMissionWindow>("FiveDailyMissionWindow");
  catalogue.Add<MissionButton>("MissionButton");
  catalogue.Add<MissionItem>("MissionItem");
  catalogue.Add<NewYear2026Reward>("NewYear2026Reward");
  catalogue.Add<RewardBoxIWindow>("RewardBoxIWindow");
  catalogue.Add<SevenDayLoginBonus>("SevenDayLoginBonus").Add("Init", [](SevenDayLoginBonus& self) {
    self.Init();
  });

  ComponentType& missions = catalogue.Add<MissionWindow>("MissionWindow");
  // A new achievement gets its operation from its table row, with no change here. The lambda may
  // hold the row by reference because the table is static, and it leads to the same
  // ReceiveAchievement as the row's button.
  for (const Achievement& row : Achievements()) {
    missions.Add(row.OperationName(), [&row](MissionWindow& self) { self.ReceiveAchievement(row); });
  }
}

}  // namespace vm
