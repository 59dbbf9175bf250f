/*
 * Drives the title's menu window by presses and taps and checks what can then be heard, pressed or
 * seen. The plain tests assert on engine state and button flags, while the Tour tests start from a
 * late save and hand each screen to Inspect under a name of its own.
 */
#include "engine/Audio.h"
#include "support/GameTest.h"

namespace vm {
namespace {

using MenuWindowTest = GameTest;

TEST_F(MenuWindowTest, AVolumeIsHeardAtOnceAndSurvivesARestart) {
  ReachHome();
  Press("MenuWindow.OpenWindow");
  Press("OpenSoundPanel");
  Tap(Field("MenuWindow", "bgmSlider"));
  EXPECT_FLOAT_EQ(Engine::Get().GetAudio().MusicVolume(), 0.5f);

  // A second launch has to find the 0.5 in the save; the effect volume, still 1, shows that the
  // slider changed the music alone.
  Launch();
  EXPECT_FLOAT_EQ(Engine::Get().GetAudio().MusicVolume(), 0.5f);
  EXPECT_FLOAT_EQ(Engine::Get().GetAudio().EffectVolume(), 1);
}

TEST_F(MenuWindowTest, OnlyChaptersAlreadyReachedCanBeReadAgain) {
  ReachHome(Cleared({kLessonsDone, {StageType::Second, 5, StageLevel::Normal}}));
  Press("MenuWindow.OpenWindow");
  // With just the lessons and one later battle cleared, the first and last of the 24 buttons are
  // open.
  for (size_t i = 0; i < 24; ++i)
    EXPECT_EQ(Field("MenuWindow", "stageButtons", i).interactable, i == 0 || i == 23) << i;
}

TEST_P(Tour, TheMenusScrollBarsRunBesideTheirItems) {
  ReachHome(LateSave());
  Press("MenuWindow.OpenWindow");
  ExpectScrollBarsBesideTheirItems(1);
  Inspect("menu-scrolled-to-the-end");
  Press("OpenStoryPanel");
  ExpectScrollBarsBesideTheirItems(2);
  Inspect("menu-story-scrolled-to-the-end");
}

TEST_P(Tour, Menu) {
  ReachHome(LateSave());
  Press("MenuWindow.OpenWindow");
  Inspect("menu");
  for (const std::string panel : {"SoundPanel", "StoryPanel", "CreatorPanel", "StaffRollPanel"}) {
    Press("Open" + panel);
    Inspect("menu-" + panel);
    Press("Close" + panel);
  }
  Press("MenuWindow.CloseWindow");
  EXPECT_FALSE(IsOpen("MenuWindow"));
}

}  // namespace
}  // namespace vm
