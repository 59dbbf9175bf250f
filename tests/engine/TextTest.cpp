#include <gmock/gmock.h>

#include <regex>

#include "engine/text/Fonts.h"
#include "engine/text/TextBlock.h"

namespace vm {
namespace {

using testing::ElementsAre;

/// The lines that a text is set in, joined by "|".
std::string LinesOf(const char* text, const TextStyle& style, Vec2 box) {
  const TextBlock block(text, {.style = style}, box);
  const std::string shown = std::regex_replace(text, std::regex("<[^>]+>"), "");
  std::string lines;
  size_t at = 0;
  for (size_t letters : block.LineLengths()) {
    if (at > 0) lines += '|';
    for (; letters > 0 && at < shown.size(); --letters) {
      do lines += shown[at++];
      while (at < shown.size() && (shown[at] & 0xc0) == 0x80);
    }
  }
  return lines;
}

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

TEST(TextBlock, KeepsKatakanaWholeAndEndsNoParagraphOnOneOrTwoCharacters) {
  const TextStyle story{.size = 20}, fixed{.size = 20, .smallest = 20},
      cardName{.size = 19, .smallest = 11, .leading = 1.05f};
  struct Case {
    const char* text;
    TextStyle style;
    Vec2 box;
    const char* lines;
  };
  const Case kCases[] = {
      // A paragraph's last line of one or two characters takes the end of the line before.
      {"レン！　おきる！　ぽた、はなに はいるよ！",
       story,
       {380, 400},
       "レン！　おきる！　ぽた、はなに はい|るよ！"},
      {"水の壁がうなった。九日分の満ち潮の奥で、巨大な背びれがゆっくりと向きを変える。",
       story,
       {380, 400},
       "水の壁がうなった。九日分の満ち潮の奥|で、巨大な背びれがゆっくりと向きを|変える。"},
      // It rather breaks before a word than between a kanji and the kana that the word ends in.
      {"とびきりの贈りもの", story, {145, 400}, "とびきりの|贈りもの"},
      {"見送る受け取る", story, {125, 400}, "見送る|受け取る"},
      {"秘伝の包丁さばき", story, {145, 400}, "秘伝の|包丁さばき"},
      {"デッキに入っていないカードは倉庫にあります。増えすぎたら、ショップで売却しましょう。",
       story,
       {420, 400},
       "デッキに入っていないカードは倉庫にありま|す。増えすぎたら、ショップで売却しま|しょう。"},
      {"地図師を三年やってて、一番びっくりした。\nへやは？",
       story,
       {360, 400},
       "地図師を三年やってて、一番びっくり|した。\n|へやは？"},
      {"Lumina Dagger +1", cardName, {116, 33}, "Lumina |Dagger +1"},
      // Unless the line before would keep fewer than three, or the text would outgrow its box.
      {"へやは？", story, {60, 400}, "へや|は？"},
      {"あいう<size=40>え</size>おか", story, {120, 70}, "あいうえお|か"},
      {"あいう<size=40>え</size>おか", story, {120, 80}, "あいう|えおか"},
      // A katakana run, with its long vowel marks, middle dots and tags, moves to the next line whole.
      {"あら、新しい騎士さんね！　顔色が悪いわ、ちゃんと食べてる？　私はクローバー。",
       story,
       {360, 400},
       "あら、新しい騎士さんね！　顔色が悪い|わ、ちゃんと食べてる？　私は|クローバー。"},
      {"……と、トリック・オア……なんだっけ。", story, {180, 400}, "……と、|トリック・オア……|なんだっけ。"},
      {"草原には<color=#ffd873>ビースト</color>で来い！", story, {140, 400}, "草原には|ビーストで|来い！"},
      // One wider than the line shrinks, then splits where kana may start a line.
      {"シールドバッシュ", cardName, {116, 33}, "シールドバッシュ"},
      {"シールドバッシュ", fixed, {100, 400}, "シールド|バッシュ"},
      // A space that ends a sentence hangs at the end of its line, as a Latin one does.
      {"東ノ窓、拭イテオク！　椅子ハ、フタツ！　サア騎士、最初ノ依頼ハドレニスル？",
       story,
       {380, 400},
       "東ノ窓、拭イテオク！　椅子ハ、フタツ！　|サア騎士、最初ノ依頼ハドレニスル？"},
  };
  for (const auto& [text, style, box, lines] : kCases) EXPECT_EQ(LinesOf(text, style, box), lines) << text;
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
