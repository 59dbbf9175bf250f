#pragma once

#include <filesystem>
#include <string>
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

/// The baked icon set: a line "name<TAB>SVG path" for each icon that the game uses.
std::filesystem::path IconSetFile();

/// Where an icon's path lies in the icon set. It is read each time the icon is painted, so that the set's
/// megabyte and more need not be held.
struct IconSource {
  std::streamoff offset = 0;
  size_t length = 0;

  std::string Read() const;
};

/// An icon of the set, in a palette.
class Icon : public Artwork {
 public:
  Icon(IconSource source, Palette palette);
  Bitmap Paint(int width, int height, float density) const override;
  Bitmap PaintTurned(int size, float degrees) const;

 private:
  IconSource source;
  Palette palette;
};

}  // namespace vm
