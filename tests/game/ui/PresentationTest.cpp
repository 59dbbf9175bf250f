/*
 * Checks small components on nodes loaded from markup into a bare engine, stepped by fixed frames,
 * and then the muting of delayed sounds in the whole game.
 */
#include "engine/EngineTest.h"
#include "game/services/SoundManager.h"
#include "game/ui/Components.h"
#include "game/ui/LongPressDetector.h"
#include "support/GameTest.h"

namespace vm {
namespace {

class PresentationTest : public EngineTest {
 protected:
  PresentationTest() { AddUiComponents(catalogue); }
};

// The finger is down for ten frames of 0.25 seconds. The first three are too early and the other
// seven fire; the eight after the release add none.
TEST_F(PresentationTest, ALongPressFiresOnEveryFrameUntilItEnds) {
  Load("<node name='pad' component='LongPressDetector'/>");
  int fired = 0;
  Named("pad").GetComponent<LongPressDetector>()->OnLongPress.Connect(*engine, [&] { ++fired; });
  engine->GetInput().Down({10, 10});
  Pass(2.5, 0.25);
  engine->GetInput().Up({10, 10});
  Pass(2, 0.25);
  EXPECT_EQ(fired, 7);
}

TEST_F(PresentationTest, ScrollersAndTranslationsActOnTheirOwnNode) {
  Load(
      "<image name='water' component='UVScrollUnlit' scrollU='0.5'/>"
      "<text name='word' component='SimpleTranslationText' text_JP='はい' text_EN='Yes'/>");
  Pass(3, 0.25);
  // Three seconds at 0.5 a second, not wrapped at 1.
  EXPECT_EQ(Named<Image>("water").textureOffset, (Vec2{1.5f, 0}));
  EXPECT_EQ(Named<Text>("word").GetText(), "Yes");
}

TEST_F(GameTest, ADelayedEffectAsksForTheMuteWhenItIsDue) {
  ReachHome();
  for (const bool stillMuted : {true, false}) {
    SoundManager::instance->SetSEMute(true);
    SoundManager::instance->PlaySEWithDelay(SEName::Win, 1);
    Wait(0.5);
    // Halfway through the delay, so only the mute at the due time can decide.
    SoundManager::instance->SetSEMute(stillMuted);
    Wait(1);
    EXPECT_EQ(Sounds().empty(), stillMuted);
  }
}

}  // namespace
}  // namespace vm
