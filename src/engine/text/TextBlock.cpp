#include "engine/text/TextBlock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <span>

#include "engine/text/Fonts.h"
#include "engine/text/Phrases.h"
#include "platform/Format.h"

namespace vm {
namespace {

/// A list of characters, sorted to be searched at every letter.
template <size_t N>
constexpr std::array<char32_t, N - 1> Sorted(const char32_t (&list)[N]) {
  std::array<char32_t, N - 1> sorted{};
  std::copy_n(list, N - 1, sorted.begin());
  std::ranges::sort(sorted);
  return sorted;
}

constexpr auto kNeverStartsLine =
    Sorted(U"。、，．！？：；」』）】〕》〉…‥ー～・々ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.:;)%");
constexpr auto kNeverEndsLine = Sorted(U"「『（【〔《〈(");
constexpr float kGlyphHeight = 1.1f;  // What a lone line needs, in ems.
constexpr float kCentreToBaseline = 0.37f;
// Where a line's baseline lies in it, in ems: from the top of a first line, and from the bottom of any.
constexpr float kBaselineFromTop = kGlyphHeight / 2 + kCentreToBaseline;
constexpr float kBaselineFromBottom = kGlyphHeight / 2 - kCentreToBaseline;
constexpr float kSlack = 0.5f;
constexpr float kOutlineFade = 0.6f;
constexpr uint8_t kSeen = 64;  // The cover from which a pixel of ink counts as shown.

constexpr size_t kShortestLastLine = 3;  // Characters, closing punctuation included.

bool IsWide(char32_t code) { return code >= 0x2e80; }

/// Katakana, with its long vowel mark and middle dot, and its half-width forms.
bool IsKatakana(char32_t code) {
  return (code >= 0x30a0 && code <= 0x30ff) || (code >= 0x31f0 && code <= 0x31ff) ||
         (code >= 0xff65 && code <= 0xff9f);
}

bool IsKanji(char32_t code) {
  return (code >= 0x4e00 && code <= 0x9fff) || (code >= 0x3400 && code <= 0x4dbf) || code == U'々';
}

bool IsHiragana(char32_t code) { return code >= 0x3041 && code <= 0x309f; }

/// A space hangs at the end of its line, and a line breaks after it.
bool IsSpace(char32_t code) { return code == ' ' || code == U'\u3000'; }

bool IsShown(const Letter& letter) { return !IsSpace(letter.code) && letter.code != '\n'; }

enum class Break { Never, InsideRun, Free };

/// Japanese breaks between any two characters but before closing punctuation and after opening; a run of
/// katakana, mostly a name, breaks only when it alone is wider than the line. Of the free breaks, those
/// between phrases are taken first.
Break BreakBetween(char32_t before, char32_t after) {
  if (std::ranges::binary_search(kNeverStartsLine, after) || IsSpace(after)) return Break::Never;
  if (std::ranges::binary_search(kNeverEndsLine, before)) return Break::Never;
  if (IsKatakana(before) && IsKatakana(after)) return Break::InsideRun;
  return IsSpace(before) || IsWide(before) || IsWide(after) ? Break::Free : Break::Never;
}

float Share(Align align) { return static_cast<float>(align) / 2; }

/// The pen seldom stands on a whole pixel, so each column is shared between two.
void Stamp(Bitmap& bitmap, const Fonts::Glyph& glyph, Vec2 pen, Color color) {
  const int left = static_cast<int>(std::floor(pen.x)) + glyph.left,
            top = static_cast<int>(std::lround(pen.y)) + glyph.top;
  if (glyph.inColor) return bitmap.Blend(left, top, glyph.picture);
  const int lag = static_cast<int>((pen.x - std::floor(pen.x)) * 256);
  for (int y = 0; y < glyph.picture.height; ++y) {
    const Color* row = glyph.picture.Row(y);
    for (int x = 0, before = 0; x <= glyph.picture.width; ++x) {
      const int here = x < glyph.picture.width ? row[x].a : 0;
      if (here | before) bitmap.Blend(left + x, top + y, color, (here * (256 - lag) + before * lag) >> 8);
      before = here;
    }
  }
}

Bitmap Outlined(const Bitmap& text, float width, Color color) {
  struct Reach {
    int x, y, cover;
  };
  std::vector<Reach> pen;
  const int radius = static_cast<int>(std::ceil(width));
  for (int y = -radius; y <= radius; ++y) {
    for (int x = -radius; x <= radius; ++x) {
      const float depth = width + kOutlineFade - std::hypot(static_cast<float>(x), static_cast<float>(y));
      if (depth > 0) pen.push_back({x, y, static_cast<int>(std::min(depth, 1.0f) * color.a)});
    }
  }
  Bitmap outlined(text.width, text.height);
  for (int y = radius; y < text.height - radius; ++y) {
    for (int x = radius; x < text.width - radius; ++x) {
      const int ink = text.Row(y)[x].a;
      if (ink < 32) continue;
      for (const Reach& reach : pen) {
        Color& pixel = outlined.Row(y + reach.y)[x + reach.x];
        const int cover = reach.cover * ink / 255;
        if (cover > pixel.a) pixel = {color.r, color.g, color.b, static_cast<uint8_t>(cover)};
      }
    }
  }
  outlined.Blend(0, 0, text);
  return outlined;
}

}  // namespace

TextBlock::TextBlock(std::string_view text, const TextOptions& options, Vec2 box)
    : letters(ReadRichText(text, options.hasTags)), options(options), box(box) {
  const TextStyle& style = options.style;
  const float smallest = style.smallest > 0 ? style.smallest : std::max(12.0f, style.size * 0.6f);
  byPhrase = std::ranges::any_of(letters, [](const Letter& letter) { return IsWide(letter.code); });
  if (byPhrase) {
    for (const Letter& letter : letters) codes += letter.code;
    phraseStarts.assign(letters.size(), -1);
  }
  Fit(smallest);
  const auto fits = [&] { return Extent().x <= box.x + kSlack && Extent().y <= box.y + kSlack; };
  // Where whole phrases don't fit even at the smallest size, the text breaks as if it had none. It can't
  // fit at a larger size if it doesn't at the smallest.
  if (byPhrase && !fits()) {
    byPhrase = false;
    if (BreakLines()) Fit(smallest);
  }
  overflows = !fits();

  // Texts that look the same share one picture.
  const auto bits = [](Color c) { return c.r << 16 | c.g << 8 | c.b; };
  const auto fine = [](float value) { return static_cast<int>(value * 100); };
  id = std::hash<std::string>()(Format("{0} {1} {2} {3} {4} {5} {6} {7} {8} {9}", text, style.font,
                                       bits(style.color), bits(style.outline), fine(style.size * shrink),
                                       fine(style.outlineWidth), fine(extent.x), fine(extent.y),
                                       options.align, options.hasTags));
}

void TextBlock::Fit(float smallest) {
  const TextStyle& style = options.style;
  shrink = 1;
  for (float size = style.size; !BreakLines() && size > smallest;) {
    size = std::max(smallest, size - std::max(1.0f, std::floor(size / 16)));
    shrink = size / style.size;
  }
}

float TextBlock::SizeOf(const Letter& letter) const {
  return (letter.size > 0 ? letter.size : options.style.size) * shrink;
}

float TextBlock::WidthOf(const Letter& letter) const {
  return Fonts::Advance(options.style.font, letter.code) * SizeOf(letter);
}

float TextBlock::HeightOf(const Line& line) const {
  return line.size * (line.first == 0 ? kGlyphHeight : options.style.leading);
}

float TextBlock::ReachOf(const Line& line, bool up) const {
  float most = 0;
  for (const Letter& letter : std::span(letters).subspan(line.first, line.end - line.first)) {
    if (!IsShown(letter)) continue;
    const Fonts::Reach reach = Fonts::ReachOf(options.style.font, letter.code);
    most = std::max(most, (up ? reach.up : reach.down) * SizeOf(letter));
  }
  // An outline spreads a little past its width, as it fades out.
  const float outline = options.style.outlineWidth > 0 ? options.style.outlineWidth + kOutlineFade : 0;
  return most > 0 ? most + outline : 0;
}

void TextBlock::Take(Line& line, float& pen, const Letter& letter, float width) const {
  pen += width;
  if (!IsSpace(letter.code)) line.width = pen;
  line.size = std::max(line.size, SizeOf(letter));
}

TextBlock::Line TextBlock::LineOf(size_t first, size_t end) const {
  Line line{first, end};
  float pen = 0;
  for (const Letter& letter : std::span(letters).subspan(first, end - first)) {
    if (letter.code != '\n') Take(line, pen, letter, WidthOf(letter));
  }
  if (line.size == 0) line.size = SizeOf(letters[first]);
  return line;
}

bool TextBlock::EndsPhrase(size_t at) {
  if (!byPhrase || IsSpace(letters[at - 1].code)) return true;
  if (phraseStarts[at] < 0) phraseStarts[at] = StartsPhrase(codes, at);
  return phraseStarts[at] == 1;
}

TextBlock::Line TextBlock::LineFrom(size_t first, bool& splitsWord) {
  Line line{first, first}, insideRun;
  breaks.clear();
  for (float pen = 0; line.end < letters.size(); ++line.end) {
    const Letter& letter = letters[line.end];
    const Break kind =
        line.end > first ? BreakBetween(letters[line.end - 1].code, letter.code) : Break::Never;
    if (kind == Break::Free) breaks.push_back(line);
    if (kind == Break::InsideRun) insideRun = line;
    if (letter.code == '\n')
      return {first, line.end + 1, line.width, line.size > 0 ? line.size : SizeOf(letter)};
    const float width = WidthOf(letter);
    if (options.wraps && !IsSpace(letter.code) && line.end > first && pen + width > box.x + kSlack) {
      // The phrase model is asked only here, from the end back, and mostly once or twice a line.
      for (const Line& atBreak : std::views::reverse(breaks)) {
        if (EndsPhrase(atBreak.end)) return atBreak;
        if (atBreak.end > insideRun.end) insideRun = atBreak;
      }
      splitsWord = true;
      return insideRun.end != 0 ? insideRun : line;
    }
    Take(line, pen, letter, width);
  }
  return line;
}

size_t TextBlock::BreakBackFrom(const Line& before, size_t moved, bool keepsWordsWhole) {
  const auto fits = [&](size_t at) {
    const char32_t left = letters[at - 1].code, right = letters[at].code;
    return BreakBetween(left, right) == Break::Free && EndsPhrase(at) &&
           !(keepsWordsWhole && IsKanji(left) && (IsKanji(right) || IsHiragana(right)));
  };
  size_t at = before.end;
  while (at > before.first + 1 && (moved < kShortestLastLine || !fits(at))) moved += IsShown(letters[--at]);
  return at;
}

bool TextBlock::MoveBreak(size_t last, size_t at, float& height) {
  Line &before = lines[last - 1], &after = lines[last];
  size_t kept = 0;
  for (size_t each = before.first; each < at && kept < kShortestLastLine; ++each)
    kept += IsShown(letters[each]);
  if (at == before.first + 1 || kept < kShortestLastLine) return false;

  const Line shorter = LineOf(before.first, at), longer = LineOf(at, after.end);
  const float grown = HeightOf(shorter) + HeightOf(longer) - HeightOf(before) - HeightOf(after);
  if (longer.width > box.x + kSlack || (grown > 0 && height + grown > box.y + kSlack)) return false;
  before = shorter;
  after = longer;
  height += grown;
  return true;
}

void TextBlock::KeepLastLineLong(size_t last, float& height) {
  const Line& after = lines[last];
  size_t moved = 0;
  for (size_t at = after.first; at < after.end; ++at) moved += IsShown(letters[at]);
  if (moved == 0 || moved >= kShortestLastLine) return;
  // Rather before a word than after one of its kanji: "向きを|変える" over "変|える", "の|包丁" over "包|丁".
  for (const bool keepsWordsWhole : {true, false}) {
    if (MoveBreak(last, BreakBackFrom(lines[last - 1], moved, keepsWordsWhole), height)) return;
  }
}

bool TextBlock::BreakLines() {
  bool splitsWord = false;
  lines.clear();
  for (size_t next = 0; next < letters.size(); next = lines.back().end)
    lines.push_back(LineFrom(next, splitsWord));
  const auto endsParagraph = [&](size_t line) {
    return line + 1 == lines.size() || letters[lines[line].end - 1].code == '\n';
  };
  float height = 0;
  for (const Line& line : lines) height += HeightOf(line);
  for (size_t line = 1; line < lines.size(); ++line) {
    if (endsParagraph(line) && !endsParagraph(line - 1)) KeepLastLineLong(line, height);
  }
  // The lines leave room for most letters; descenders, marks and outlines that reach further need more,
  // and the slack that a fit allows as well.
  const auto beyond = [](float reach, float room) { return reach > room ? reach - room + kSlack : 0; };
  above = below = 0;
  if (!lines.empty()) {
    above = beyond(ReachOf(lines.front(), true), lines.front().size * kBaselineFromTop);
    below = beyond(ReachOf(lines.back(), false), lines.back().size * kBaselineFromBottom);
  }
  extent = {0, height};
  for (const Line& line : lines) extent.x = std::max(extent.x, line.width);
  return !splitsWord && Extent().x <= box.x + kSlack && Extent().y <= box.y + kSlack;
}

float TextBlock::Top() const {
  const float aligned = (box.y - extent.y) * Share(options.verticalAlign);
  // Where the box has room, letters that reach beyond the lines keep inside it.
  return std::clamp(aligned, above, std::max(above, box.y - extent.y - below));
}

Rect TextBlock::Ink() const {
  const Rect set{(box.x - extent.x) * Share(options.align), Top(), extent.x, extent.y};
  return set.Grown(std::ceil(options.style.outlineWidth * 2 + options.style.size * 0.15f));
}

Rect TextBlock::Inked(float density) const {
  // Twice the room that painting is given, so that what would spill past it shows too.
  const Rect room = Ink();
  const Bitmap painted = Paint(static_cast<int>(std::ceil(room.w * density)) * 2,
                               static_cast<int>(std::ceil(room.h * density)) * 2, density);
  int left = painted.width, top = painted.height, right = 0, bottom = 0;
  for (int y = 0; y < painted.height; ++y) {
    for (int x = 0; x < painted.width; ++x) {
      if (painted.Row(y)[x].a < kSeen) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = std::max(bottom, y + 1);
    }
  }
  if (right <= left) return {};
  const auto units = [density](int pixels) { return static_cast<float>(pixels) / density; };
  return {room.x + units(left), room.y + units(top), units(right - left), units(bottom - top)};
}

std::vector<size_t> TextBlock::LineLengths() const {
  std::vector<size_t> lengths;
  for (const Line& line : lines) lengths.push_back(line.end - line.first);
  return lengths;
}

std::vector<std::string> TextBlock::Lines() const {
  std::vector<std::string> shown;
  for (const Line& line : lines) {
    std::u32string codes;
    for (const Letter& letter : std::span(letters).subspan(line.first, line.end - line.first)) {
      if (letter.code != '\n') codes += letter.code;
    }
    shown.push_back(WriteUtf8(codes));
  }
  return shown;
}

Bitmap TextBlock::Paint(int width, int height, float density) const {
  const TextStyle& style = options.style;
  const float margin = (Ink().w - extent.x) / 2;
  Bitmap bitmap(width, height);
  float bottom = margin;
  for (const Line& line : lines) {
    bottom += HeightOf(line);
    Vec2 pen{margin + (extent.x - line.width) * Share(options.align),
             bottom + line.size * (kCentreToBaseline - kGlyphHeight / 2)};
    for (const Letter& letter : std::span(letters).subspan(line.first, line.end - line.first)) {
      if (letter.code == '\n') continue;
      Stamp(bitmap, Fonts::Render(style.font, letter.code, SizeOf(letter) * density), pen * density,
            letter.color.value_or(style.color));
      pen.x += WidthOf(letter);
    }
  }
  return style.outlineWidth > 0 ? Outlined(bitmap, style.outlineWidth * density, style.outline) : bitmap;
}

}  // namespace vm
