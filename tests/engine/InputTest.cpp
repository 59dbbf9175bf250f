/*
 * Feeds pointer, wheel and keyboard input to a live engine and checks which widget answers. A
 * stroke is spread over several frames, so that a scroll view sees motion over time as it would
 * from a finger, and a tap is a stroke that goes nowhere. Clicks add up in one counter for the
 * whole test, so a later expectation includes the clicks before it.
 */
#include "engine/EngineTest.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"

namespace vm {
namespace {

class InputTest : public EngineTest {
 protected:
  void Count(std::string_view button) {
    Named<Button>(button).onClick.Connect(*engine, [this] { ++clicks; });
  }
  // Moves in four steps, a frame apart: from 300 to 200 the pointer passes 275, 250, 225 and 200.
  // No frame follows the release, so what needs time after it, such as a glide, needs a Pass.
  void Stroke(Vec2 from, Vec2 to) {
    engine->GetInput().Down(from);
    for (const float t : {0.25f, 0.5f, 0.75f, 1.0f}) {
      engine->Frame(1.0 / 60, [&] { engine->GetInput().Move(Mix(from, to, t)); });
    }
    engine->GetInput().Up(to);
  }
  void Tap(Vec2 at) { Stroke(at, at); }

  int clicks = 0;
};

TEST_F(InputTest, WhatIsOnTopTakesThePressAndLeavingAButtonCallsItOff) {
  Load(
      "<button name='under' x='0' y='0' w='200' h='100'/><button x='100' w='100' "
      "interactable='false'/><text/>");
  Count("under");
  // At x 150 the second button, which spans 100 to 200 and isn't interactable, lies over the first
  // and swallows the press. The stroke after it starts on the first button but ends at y 400, far
  // below its height of 100.
  Tap({150, 50});
  Stroke({50, 50}, {50, 400});
  EXPECT_EQ(clicks, 0);
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ADragScrollsOnWithInertiaAndPressesNothing) {
  Load("<scroll name='view' y='0' h='400' layout='column'><button name='tall' h='3000'/></scroll>");
  Count("tall");
  auto& view = Named<ScrollView>("view");
  Stroke({100, 300}, {100, 200});
  // The view has followed the finger one to one, 300 - 200 = 100; what it gains in the next two
  // seconds is the glide.
  EXPECT_EQ(view.Distance(), 100);
  Pass(2);
  EXPECT_GT(view.Distance(), 200);
  Tap({100, 500});  // The button reaches here, but the view doesn't.
  EXPECT_EQ(clicks, 0);
  // Five units of travel still make a tap, and this is the first click to count.
  Stroke({100, 300}, {100, 295});
  EXPECT_EQ(clicks, 1);
  // One unit of wheel scrolls 110, so this asks for 11000 and stops at the end of the content:
  // 3000 high less the 400 of the view.
  engine->GetInput().Wheel({100, 100}, -100);
  EXPECT_EQ(view.Distance(), 2600);
}

TEST_F(InputTest, AViewSaysWhereItComesToRestAndAFingerStopsItsGlide) {
  Load("<scroll name='view' y='0' h='400' layout='column'><button h='3000'/></scroll>");
  auto& view = Named<ScrollView>("view");
  std::vector<float> rests;
  view.onSettled.Connect(*engine, [&] { rests.push_back(view.Distance()); });
  Stroke({100, 300}, {100, 200});
  EXPECT_TRUE(rests.empty()) << "it flings on";
  Pass(2);
  ASSERT_EQ(rests.size(), 1);
  EXPECT_GT(rests[0], 200);
  Tap({100, 100});
  EXPECT_EQ(rests.size(), 1) << "a tap moves nothing";

  // A fling back runs into the start and rests there at once, not when its glide would have ended.
  Stroke({100, 60}, {100, 390});
  Pass(0.1);
  EXPECT_THAT(rests, testing::ElementsAre(rests[0], 0));

  // A finger that takes hold stops a glide, and the view rests where the finger leaves it.
  view.GlideTo(2000, 0.5f);
  // Only 0.2 of the glide's 0.5 seconds, so the finger catches the view on its way.
  Pass(0.2);
  engine->GetInput().Down({100, 100});
  Pass(1);
  const float held = view.Distance();
  EXPECT_GT(held, 0);
  EXPECT_LT(held, 2000);
  // While the finger is down the view stands still but reports nothing, however long that lasts;
  // the report comes with the release.
  EXPECT_EQ(rests.size(), 2);
  engine->GetInput().Up({100, 100});
  EXPECT_THAT(rests, testing::ElementsAre(rests[0], 0, held));
  view.GlideTo(2000, 0.5f);
  Pass(0.6);
  // A wheel turn moves the view at once and reports a rest of its own, after the one at 2000 where
  // the glide ended.
  engine->GetInput().Wheel({100, 100}, 1);
  EXPECT_THAT(rests, testing::ElementsAre(rests[0], 0, held, 2000, 2000 - 110));
}

TEST_F(InputTest, ATapOnAControlThatIsNotInteractableIsRefusedAndADragFromItIsNot) {
  Load(
      "<scroll y='0' h='400' layout='column'><button name='locked' h='200' interactable='false'/>"
      "<button h='3000'/></scroll>");
  int refusals = 0;
  Named<Button>("locked").onRefused.Connect(*engine, [&refusals] { ++refusals; });
  Count("locked");
  std::vector<std::string> heard;
  engine->GetAudio().onPlayed = [&heard](std::string_view name) { heard.emplace_back(name); };
  Tap({100, 100});
  EXPECT_EQ(refusals, 1);
  EXPECT_THAT(heard, testing::ElementsAre(Button::RefusedSound));
  EXPECT_TRUE(Audio::HasEffect(Button::RefusedSound));
  // It begins on the locked button but travels 90, so the view takes it over and the button
  // neither refuses nor sounds.
  Stroke({100, 150}, {100, 60});  // A scroll.
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(heard.size(), 1);
  EXPECT_EQ(clicks, 0);
  // The callback holds a reference to the local heard, while the audio belongs to the fixture and
  // outlives it.
  engine->GetAudio().onPlayed = nullptr;
}

TEST_F(InputTest, OneToggleOfAGroupIsOn) {
  Load("<row><toggle name='a' grouped='true' on='true'/><toggle name='b' grouped='true'/></row>");
  Tap({600, 50});
  // The second tap must leave b on, or the group would end up with none.
  Tap({600, 50});
  EXPECT_FALSE(Named<Toggle>("a").IsOn());
  EXPECT_TRUE(Named<Toggle>("b").IsOn());
}

TEST_F(InputTest, TypingGoesToTheFocusedInputAndErasesWholeCharacters) {
  Load("<column><input name='mail'/><input name='password' masked='true'/></column>");
  Input& input = engine->GetInput();
  // Nothing has the focus yet, so this text goes nowhere.
  input.Type("lost");
  Tap({100, 100});
  input.Type("aあ\n");
  // One Backspace leaves just "a": the newline was never taken in, and all three bytes of the kana
  // go together.
  input.Key("Backspace");
  input.Key("Tab");
  input.Type("secret");
  EXPECT_EQ(Named<TextInput>("mail").GetText(), "a");
  EXPECT_EQ(Named<TextInput>("password").GetText(), "secret");
}

TEST_F(InputTest, TextThatWouldPassTheLimitKeepsTheWholeCharactersThatFit) {
  // The limit counts bytes of UTF-8, not characters: "abcdef" fills six of the eight, and a kana
  // of three bytes no longer fits.
  Load("<column><input name='code' limit='8'/><input name='mail'/></column>");
  Tap({100, 100});
  auto& code = Named<TextInput>("code");
  const struct {
    const char *before, *typed, *after;
  } cases[] = {
      {"", "abcdefあい", "abcdef"},  // Cut in the middle of the first character that passes.
      {"ab", "cdefghijk", "abcdefgh"},
      {"abcde", "あい", "abcdeあ"},   // A character that ends right at the limit stays.
      {"abcdefg", "é", "abcdefg"},    // Two bytes, one too many.
      {"ab", "😀😀", "ab😀"},            // Four bytes a character.
      {"abcdefgh", "x", "abcdefgh"},  // A full field takes nothing.
  };
  for (const auto& [before, typed, after] : cases) {
    // Setting the text leaves the focus where it is, so each case can type straight away.
    code.SetText(before);
    engine->GetInput().Type(typed);
    EXPECT_EQ(code.GetText(), after) << before << " + " << typed;
  }

  // An address pasted whole into a field of the usual limit keeps its first 254 bytes.
  engine->GetInput().Key("Tab");
  engine->GetInput().Type(std::string(300, 'm'));
  EXPECT_EQ(Named<TextInput>("mail").GetText(), std::string(254, 'm'));
}

}  // namespace
}  // namespace vm
