#pragma once

#include "engine/art/Theme.h"

/// The game's typefaces, each falling back to the next and at last to emoji. They open when first needed.
namespace vm::Fonts {

struct Glyph {
  Bitmap picture{1, 1};
  int left = 0, top = 0;  // From the pen, on the baseline.
  bool inColor = false;
};

bool Has(char32_t code);
/// In ems.
float Advance(Typeface face, char32_t code);
/// How far the letter's ink reaches above and below the baseline, in ems.
struct Reach {
  float up = 0, down = 0;
};
Reach ReachOf(Typeface face, char32_t code);
/// Good until the next call.
const Glyph& Render(Typeface face, char32_t code, float pixels);
/// Lets the system take back the pages of the font files that glyphs were read from. A CJK file is 20 MB,
/// over which a few lines of text touch pages by the hundred; whatever is needed again is read again.
void LetGoOfFiles();

}  // namespace vm::Fonts
