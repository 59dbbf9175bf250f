#pragma once

#include "engine/Layout.h"
#include "engine/art/Theme.h"
#include "engine/text/RichText.h"

namespace vm {

struct TextOptions {
  TextStyle style;
  Align align = Align::Centre, verticalAlign = Align::Centre;
  bool wraps = true, hasTags = true;
};

/// A text set in a box: wrapped, then shrunk until it fits. Painting it covers `Ink()`. Japanese breaks
/// between phrases; only where whole phrases cannot fit even at the smallest size does it break between any
/// two characters that the rules of Japanese punctuation allow.
class TextBlock : public Paintable {
 public:
  TextBlock(std::string_view text, const TextOptions& options, Vec2 box);
  Bitmap Paint(int width, int height, float density) const override;

  Vec2 Box() const { return box; }
  /// What the text needs of its box: its lines, and what its letters reach beyond them.
  Vec2 Extent() const { return {extent.x, extent.y + above + below}; }
  Rect Ink() const;
  /// Where painting at `density` lays ink that shows, in the box's units: the letters as drawn, descenders
  /// and outline included. Empty when nothing shows.
  Rect Inked(float density) const;
  bool Overflows() const { return overflows; }
  /// The number of letters on each line.
  std::vector<size_t> LineLengths() const;
  /// The letters of each line, in UTF-8, without the tags and without the line feed that ends a line.
  std::vector<std::string> Lines() const;

 private:
  struct Line {
    size_t first = 0, end = 0;
    float width = 0, size = 0;
  };

  float SizeOf(const Letter& letter) const;
  float WidthOf(const Letter& letter) const;
  float HeightOf(const Line& line) const;
  /// Where the first line starts in the box.
  float Top() const;
  /// How far the ink of the line's letters reaches above or below its baseline.
  float ReachOf(const Line& line, bool up) const;
  /// Sets a letter `width` wide at the end of a line, whose width leaves out the spaces that hang at its end.
  void Take(Line& line, float& pen, const Letter& letter, float width) const;
  /// The line of the letters from `first` up to `end`.
  Line LineOf(size_t first, size_t end) const;
  /// Shrinks the text from its own size until it fits without splitting a word, down to the smallest size.
  void Fit(float smallest);
  /// Returns whether the text fits without splitting a word.
  bool BreakLines();
  /// Whether the break before `letters[at]`, which the rules of punctuation allow, also lies between phrases.
  bool EndsPhrase(size_t at);
  /// The longest line from `first` that fits, up to a break. A word, phrase or katakana run wider than the
  /// box is split, a run where kana may start a line.
  Line LineFrom(size_t first, bool& splitsWord);
  /// Where a paragraph would end on a line of one or two characters, the line before gives up its last
  /// characters, back to a break, if that leaves it three and the text grows no taller than its box.
  void KeepLastLineLong(size_t last, float& height);
  /// The last break on the line `before` that leaves three characters below it, `moved` being there already;
  /// one that keeps words whole lies after no kanji, since a kanji's word mostly goes on after it.
  size_t BreakBackFrom(const Line& before, size_t moved, bool keepsWordsWhole);
  /// Moves the break before line `last` back to `at` if the line before keeps three characters and the text
  /// fits its box; returns whether it did.
  bool MoveBreak(size_t last, size_t at, float& height);

  std::vector<Letter> letters;
  std::u32string codes;              // Of the letters, for the phrase model; empty without Japanese.
  std::vector<int8_t> phraseStarts;  // Judged when first asked: -1 not yet, else 0 or 1.
  std::vector<Line> breaks;          // Where the line that is being set may break.
  bool byPhrase = false;
  TextOptions options;
  Vec2 box, extent;  // Of the lines.
  float shrink = 1;
  float above = 0, below = 0;  // Room beyond the lines for letters that reach further than they do.
  std::vector<Line> lines;
  bool overflows = false;
};

}  // namespace vm
