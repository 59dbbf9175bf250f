#include "engine/Audio.h"
#include "engine/widgets/ScrollView.h"
#include "pilot/Screen.h"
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

  Launch();
  EXPECT_FLOAT_EQ(Engine::Get().GetAudio().MusicVolume(), 0.5f);
  EXPECT_FLOAT_EQ(Engine::Get().GetAudio().EffectVolume(), 1);
}

TEST_F(MenuWindowTest, OnlyChaptersAlreadyReachedCanBeReadAgain) {
  ReachHome(Cleared({kLessonsDone, {StageType::Second, 5, StageLevel::Normal}}));
  Press("MenuWindow.OpenWindow");
  for (size_t i = 0; i < 24; ++i)
    EXPECT_EQ(Field("MenuWindow", "stageButtons", i).interactable, i == 0 || i == 23) << i;
}

TEST_P(Tour, TheMenusScrollBarsRunBesideTheirItems) {
  // Where the bar of each list that scrolls lies, at the top and at the end, against every item of the list.
  const auto expectBarsBesideTheItems = [](size_t lists) {
    size_t scrolling = 0;
    for (Node* node : Screen::Nodes()) {
      auto* view = dynamic_cast<ScrollView*>(node);
      if (!view || !view->Bar()) continue;
      ++scrolling;
      for (const float distance : {0.0f, view->Range()}) {
        view->ScrollTo(distance);
        const Rect bar = view->CanvasTransform().Apply(*view->Bar());
        for (const auto& item : view->GetChildren()) {
          const Rect overlap = item->CanvasRect().Intersection(bar);
          EXPECT_FALSE(item->Shown() && overlap.w > 0 && overlap.h > 0) << Screen::PathOf(*item);
        }
      }
    }
    EXPECT_EQ(scrolling, lists);
  };
  ReachHome(LateSave());
  Press("MenuWindow.OpenWindow");
  expectBarsBesideTheItems(1);
  Inspect("menu-scrolled-to-the-end");
  Press("OpenStoryPanel");
  expectBarsBesideTheItems(2);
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
