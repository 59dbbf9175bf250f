/*
 * Launches the game and checks that the title and home screens come up with their music, their
 * texts and a working menu button.
 */
#include "support/GameTest.h"

namespace vm {
namespace {

using Smoke = GameTest;

TEST_F(Smoke, StartsOnTheTitlePanelWithItsMusicInBothLanguages) {
  for (const char* language : {"en", "ja"}) {
    options.language = language;
    Launch();
    Inspect("title");
    EXPECT_THAT(Sounds(), testing::Contains("Title"));
    Press("OnStartButtonClicked");
    EXPECT_THAT(Sounds(), testing::Contains("Home"));
  }
}

TEST_F(Smoke, ALateSaveReachesTheHomeScreen) {
  ReachHome(LateSave());
  Inspect("home");
  EXPECT_EQ(TextOf("StatusBar", "goldText"), "124,800");
  EXPECT_EQ(TextOf("StatusBar", "rankText"), " 27");
  EXPECT_TRUE(CanPress("MenuWindow.OpenWindow"));
  // Changes the value through the game's component and reads it back from the prefs, so the whole
  // way between them is covered.
  Call("Data", "ChangePlayerXmasToken", {7});
  EXPECT_EQ(Do({{"do", "prefs"}})["prefs"]["player_XmasToken"], 7);
}

}  // namespace
}  // namespace vm
