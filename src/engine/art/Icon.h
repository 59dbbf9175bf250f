#pragma once

#include <string_view>
#include <vector>

#include "engine/art/Artwork.h"

namespace vm {

/// The colours of an icon: a gradient from top to bottom, its outline, and the light around it.
struct Palette {
  std::vector<Color> fill{kWhite};
  Color outline = kClear;
  Color glow = kWhite;
};

/// An SVG path filled from a palette. `view` is the part of the path's plane that the bitmap shows.
Bitmap PaintPath(std::string_view path, Rect view, const Palette& palette, int width, int height,
                 float turn = 0);

/// An icon of the set, in a palette.
class Icon : public Artwork {
 public:
  Icon(std::string_view path, Palette palette);
  Bitmap Paint(int width, int height, float density) const override;
  Bitmap PaintTurned(int size, float degrees) const;

 private:
  std::string_view path;
  Palette palette;
};

}  // namespace vm
