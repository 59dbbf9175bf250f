#include <gmock/gmock.h>

#include "engine/text/Fonts.h"
#include "engine/text/Phrases.h"
#include "engine/text/TextBlock.h"

namespace vm {
namespace {

using testing::ElementsAre;

/// The lines that a text is set in, joined by "|".
std::string LinesOf(const char* text, const TextStyle& style, Vec2 box) {
  std::string joined;
  for (const std::string& line : TextBlock(text, {.style = style}, box).Lines())
    joined += (joined.empty() ? "" : "|") + line;
  return joined;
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
  EXPECT_EQ(WriteUtf8(U"a\u00e9\u5b57\U0001f381"), "a\xc3\xa9\xe5\xad\x97\xf0\x9f\x8e\x81");
}

TEST(TextBlock, WrapsThenShrinksThenOverflows) {
  const TextOptions options{.style = {.size = 20}};
  EXPECT_THAT(TextBlock("今日は天気です。", options, {100, 200}).LineLengths(), ElementsAre(3, 5));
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
       "レン！　おきる！　ぽた、はなに は|いるよ！"},
      {"水の壁がうなった。九日分の満ち潮の奥で、巨大な背びれがゆっくりと向きを変える。",
       story,
       {380, 400},
       "水の壁がうなった。九日分の満ち潮の|奥で、巨大な背びれがゆっくりと向きを|変える。"},
      // It rather breaks before a word than between a kanji and the kana that the word ends in.
      {"とびきりの贈りもの", story, {145, 400}, "とびきりの|贈りもの"},
      {"見送る受け取る", story, {125, 400}, "見送る|受け取る"},
      {"秘伝の包丁さばき", story, {145, 400}, "秘伝の|包丁さばき"},
      {"デッキに入っていないカードは倉庫にあります。増えすぎたら、ショップで売却しましょう。",
       story,
       {420, 400},
       "デッキに入っていないカードは倉庫に|あります。増えすぎたら、ショップで|売却しましょう。"},
      {"地図師を三年やってて、一番びっくりした。\nへやは？",
       story,
       {360, 400},
       "地図師を三年やってて、|一番びっくりした。|へやは？"},
      {"Lumina Dagger +1", cardName, {116, 33}, "Lumina |Dagger +1"},
      // Unless the line before would keep fewer than three, or the text would outgrow its box.
      {"目が痛い", story, {60, 400}, "目が|痛い"},
      {"ねこの<size=40>名</size>はタマ", story, {120, 70}, "ねこの名は|タマ"},
      {"ねこの<size=40>名</size>はタマ", story, {120, 80}, "ねこの|名はタマ"},
      // A katakana run, with its long vowel marks, middle dots and tags, moves to the next line whole.
      {"あら、新しい騎士さんね！　顔色が悪いわ、ちゃんと食べてる？　私はクローバー。",
       story,
       {360, 400},
       "あら、新しい騎士さんね！　顔色が|悪いわ、ちゃんと食べてる？　私は|クローバー。"},
      {"……と、トリック・オア……なんだっけ。", story, {180, 400}, "……と、|トリック・オア……|なんだっけ。"},
      {"草原には<color=#ffd873>ビースト</color>で来い！", story, {140, 400}, "草原には|ビーストで|来い！"},
      // One wider than the line shrinks, then splits where kana may start a line; so does a phrase.
      {"へやは？", story, {60, 400}, "へやは？"},
      {"シールドバッシュ", cardName, {116, 33}, "シールドバッシュ"},
      {"シールドバッシュ", fixed, {100, 400}, "シールド|バッシュ"},
      // A space that ends a sentence hangs at the end of its line, as a Latin one does.
      {"東ノ窓、拭イテオク！　椅子ハ、フタツ！　サア騎士、最初ノ依頼ハドレニスル？",
       story,
       {380, 400},
       "東ノ窓、拭イテオク！　椅子ハ、フタツ！　|サア騎士、最初ノ依頼ハドレニスル？"},
  };
  for (const auto& [text, style, box, lines] : kCases) {
    const std::string set = LinesOf(text, style, box);
    EXPECT_EQ(set, lines) << text << "\n  is set as " << set;
  }
}

TEST(Phrases, StartWhereTheModelScoresABreak) {
  for (const std::u32string_view marked :
       {U"今日は|天気です。", U"いま|その|頁に|怪物が|落ちた", U"無料で|3枚引ける", U"5日間|待つ",
        U"2時間後に|戻る", U"中庭で|レッスンだよ。", U"戦ってみよう", U"勝ちだよ！|\n|今日は|天気",
        // A particle that the model leaves alone joins the word before it, or after a stop the word after it.
        U"思った|ほうへ|走っていいんですか？", U"どこにも|つながらない", U"それって、|もしかして",
        U"にじみの|尖塔", U"はい、|なりません。",
        // A short quotation is a name, whole however the model scores it.
        U"強度7の|「たたきつけ」には|強度3以上が"}) {
    std::u32string text;
    std::vector<size_t> starts, expected;
    for (const char32_t code : marked) code == '|' ? expected.push_back(text.size()) : text.push_back(code);
    for (size_t at = 0; at <= text.size(); ++at) {
      if (StartsPhrase(text, at)) starts.push_back(at);
    }
    EXPECT_EQ(starts, expected) << WriteUtf8(marked);
  }
}

TEST(TextBlock, BreaksJapaneseBetweenPhrases) {
  const TextStyle story{.size = 20};
  const char* const kLessons[] = {
      "ヴェルマークは、地図帳に描かれた国。いまその頁に黒いにじみが広がって、触れたものを怪物に変えているの"
      "。",
      "上の赤いゲージが敵の体力、下の緑のゲージがきみの体力。先に敵の体力を0にすれば勝ちだよ！",
      "まずは写本院の中庭でレッスンだよ。三つ終えたら、一緒に旅に出よう！",
  };
  EXPECT_EQ(LinesOf(kLessons[0], story, {400, 400}),
            "ヴェルマークは、地図帳に描かれた国。いま|その頁に黒いにじみが広がって、触れた|"
            "ものを怪物に変えているの。");
  EXPECT_EQ(LinesOf(kLessons[1], story, {300, 400}),
            "上の赤いゲージが敵の体力、下の|緑のゲージがきみの体力。先に|敵の体力を0にすれば勝ちだよ！");
  EXPECT_EQ(LinesOf(kLessons[2], story, {250, 400}),
            "まずは写本院の中庭で|レッスンだよ。三つ|終えたら、一緒に旅に|出よう！");

  // At any width where they fit, no line ends inside these words, or between them and what they take.
  struct Case {
    const char* text;
    std::vector<std::u32string> whole;
  };
  const Case kCases[] = {
      {kLessons[0], {U"その", U"頁に", U"怪物に", U"描かれた", U"広がって、"}},
      {kLessons[1], {U"勝ちだよ！", U"体力。", U"0に", U"ゲージが"}},
      {kLessons[2], {U"中庭で", U"レッスンだよ。", U"出よう！", U"終えたら、"}},
      {"毎日ログインすると、無料で3枚のカードがもらえる。イベントは5日間、毎日2時間だけ開いている。",
       {U"3枚の", U"5日間、", U"2時間だけ", U"もらえる。", U"カードが"}},
      {"その頁にある日、黒いしみが落ちた。さあ、実際に戦ってみよう！",
       {U"落ちた。", U"戦ってみよう！", U"ある日、"}},
      {"2時間ごとに無料で3枚。引くほど中身が良くなる。",
       {U"2時間ごとに", U"3枚。", U"中身が", U"良くなる。"}},
  };
  for (const auto& [text, whole] : kCases) {
    std::u32string letters;
    for (const Letter& letter : ReadRichText(text)) letters += letter.code;
    for (float width = 160; width <= 600; width += 10) {
      size_t at = 0;
      for (const size_t length : TextBlock(text, {.style = story}, {width, 2000}).LineLengths()) {
        at += length;
        for (const std::u32string& word : whole) {
          const size_t start = letters.find(word);
          ASSERT_NE(start, std::u32string::npos) << WriteUtf8(word);
          EXPECT_FALSE(start < at && at < start + word.size())
              << WriteUtf8(word) << " is split at " << width << ": " << LinesOf(text, story, {width, 2000});
        }
      }
    }
  }
}

TEST(TextBlock, BreaksInsidePhrasesRatherThanOverflow) {
  // Whole phrases take three lines; between any two characters, two fit.
  const TextBlock block("明日の朝は晴れるでしょう。", {.style = {.size = 20, .smallest = 20}}, {140, 50});
  EXPECT_FALSE(block.Overflows());
  EXPECT_EQ(block.Lines().size(), 2);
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
