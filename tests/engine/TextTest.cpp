#include <gmock/gmock.h>

#include "engine/text/Fonts.h"
#include "engine/text/TextBlock.h"

namespace vm {
namespace {

using testing::ElementsAre;

TEST(RichText, TagsShapeTheLettersAndAnythingElseShows) {
  const std::pair<const char*, std::u32string> kCases[] = {{"a</color>b</size>", U"ab"},
                                                           {"<color=#ff0000>あ", U"あ"},
                                                           {"1<2> <size=x>", U"1<2> <size=x>"},
                                                           {"\xe3\x81!", U"\ufffd!"}};
  for (const auto& [text, shown] : kCases) {
    std::u32string letters;
    for (const Letter& letter : ReadRichText(text)) letters += letter.code;
    EXPECT_TRUE(letters == shown) << text;
  }
  const auto letters = ReadRichText("<size=48><color=#ff0000>a</color>b</size>c");
  EXPECT_EQ(letters[0].color, (Color{255, 0, 0}));
  EXPECT_EQ(letters[1].color, std::nullopt);
  EXPECT_EQ(letters[1].size, 48);
  EXPECT_EQ(letters[2].size, 0);
}

TEST(TextBlock, WrapsThenShrinksThenOverflows) {
  const TextOptions options{.style = {.size = 20}};
  EXPECT_THAT(TextBlock("あいうえ。おか", options, {80, 200}).LineLengths(), ElementsAre(3, 4));
  EXPECT_THAT(TextBlock("one two three", options, {90, 200}).LineLengths(), ElementsAre(8, 5));
  const TextBlock shrunk("あいうえお", options, {80, 24});
  EXPECT_THAT(shrunk.LineLengths(), ElementsAre(5));
  EXPECT_FALSE(shrunk.Overflows());
  EXPECT_TRUE(TextBlock("あいうえおかきくけこ", options, {80, 24}).Overflows());
}

TEST(Fonts, FallBackToEmoji) {
  for (const char32_t code : std::u32string_view(U"∞【ｶ🎁")) {
    const Bitmap& picture = Fonts::Render(Typeface::Serif, code, 30).picture;
    EXPECT_TRUE(std::ranges::any_of(picture.pixels, [](Color pixel) { return pixel.a > 200; }));
  }
  EXPECT_FALSE(Fonts::Has(0x10fffd));
}

TEST(Fonts, ReadTheFilesAgainOnceLetGo) {
  Fonts::Render(Typeface::Sans, U'字', 40);
  Fonts::LetGoOfFiles();
  const Bitmap& picture = Fonts::Render(Typeface::Sans, U'漢', 40).picture;
  EXPECT_TRUE(std::ranges::any_of(picture.pixels, [](Color pixel) { return pixel.a > 200; }));
  EXPECT_GT(Fonts::Advance(Typeface::Serif, U'語'), 0.9f);
}

}  // namespace
}  // namespace vm
