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

/// A text set in a box: wrapped, then shrunk until it fits. Painting it covers `Ink()`.
class TextBlock : public Paintable {
 public:
  TextBlock(std::string_view text, const TextOptions& options, Vec2 box);
  Bitmap Paint(int width, int height, float density) const override;

  Vec2 Box() const { return box; }
  Vec2 Extent() const { return extent; }
  Rect Ink() const;
  bool Overflows() const { return overflows; }
  /// The number of letters on each line.
  std::vector<size_t> LineLengths() const;

 private:
  struct Line {
    size_t first = 0, end = 0;
    float width = 0, size = 0;
  };

  float SizeOf(const Letter& letter) const;
  float WidthOf(const Letter& letter) const;
  /// Returns whether the text fits without splitting a word.
  bool BreakLines();
  Line LineFrom(size_t first, bool& splitsWord) const;

  std::vector<Letter> letters;
  TextOptions options;
  Vec2 box, extent;
  float shrink = 1;
  std::vector<Line> lines;
  bool overflows = false;
};

}  // namespace vm
