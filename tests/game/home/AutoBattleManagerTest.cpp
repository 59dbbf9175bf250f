/*
 * Checks that auto play turns on only with its unlock and at least two gems, and that the choice
 * lasts through a relaunch until it is switched off.
 */
#include "engine/widgets/Toggle.h"
#include "support/GameTest.h"

namespace vm {
namespace {

TEST_P(Tour, AutoPlayNeedsItsUnlockAndTwoGems) {
  // Nine gems do not make up for a missing unlock, and one gem is one too few. The setting is 2
  // for on and 0 for off.
  const struct {
    int unlock, gems;
    const char* panel;
    int setting;
  } cases[] = {{0, 9, "autoGuidePanel", 0}, {1, 1, "notEnoughGemPanel", 0}, {1, 2, "confirmPanel", 2}};
  // Looked up on each use, because every ReachHome starts the game again and a kept reference
  // would belong to the earlier run.
  const auto toggle = [this]() -> Toggle& {
    return dynamic_cast<Toggle&>(Field("AutoBattleToggleRegister", "toggles"));
  };
  for (const auto& [unlock, gems, panel, setting] : cases) {
    ReachHome({{"AutoUnlock", unlock}, {"Player_EXP", gems}});
    Tap(toggle());
    EXPECT_TRUE(Field("AutoBattleToggleRegister", panel).Shown());
    Inspect(std::string("auto-") + panel);
    Press("ClosePanels");
    EXPECT_EQ(Prefs::GetInt("AutoPlay"), setting);
    EXPECT_EQ(toggle().IsOn(), setting == 2);
  }
  ReachHome();
  EXPECT_TRUE(toggle().IsOn());
  Inspect("auto-on");
  Tap(toggle());
  EXPECT_EQ(Prefs::GetInt("AutoPlay"), 0);
}

}  // namespace
}  // namespace vm
