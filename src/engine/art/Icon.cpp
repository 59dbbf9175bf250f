/*
 * Paints icons by wrapping a path in a small SVG document, with a gradient fill and an optional
 * outline, and having it rasterised. An Icon holds only the place of its path in the icon set and
 * reads it again for each painting. PaintPath does the drawing for upright and turned icons alike,
 * and also serves paths from elsewhere.
 */
#include "engine/art/Icon.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/ContentError.h"
#include "platform/Device.h"
#include "platform/Format.h"

namespace vm {
namespace {

constexpr Rect kIconView = {-12, -12, 536, 536};  // The set draws on 512; the rest is room for the outline.

std::string Hex(Color color) {
  // A hash, six digits and the closing zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", color.r, color.g, color.b);
  return text;
}

std::string Gradient(const std::vector<Color>& stops) {
  std::string svg = R"(<linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">)";
  // The rasteriser needs two stops even for one colour.
  const size_t last = std::max<size_t>(stops.size() - 1, 1);
  // Needs at least one colour. A single one is repeated by the modulo, at 0% and 100%. Opacity is
  // written in hundredths: an alpha of 128 becomes 50e-2.
  for (size_t i = 0; i <= last; ++i) {
    const Color stop = stops[i % stops.size()];
    svg += Format(R"(<stop offset="{0}%" stop-color="{1}" stop-opacity="{2}e-2"/>)", i * 100 / last,
                  Hex(stop), stop.a * 100 / 255);
  }
  return svg + "</linearGradient>";
}

}  // namespace

Bitmap PaintPath(std::string_view path, Rect view, const Palette& palette, int width, int height,
                 float turn) {
  const auto whole = [](float value) { return static_cast<int>(value); };
  std::string svg =
      Format(R"(<svg width="{0}" height="{1}" viewBox="{2} {3} {4} {5}" preserveAspectRatio="none">)", width,
             height, whole(view.x), whole(view.y), whole(view.w), whole(view.h));
  svg += Format(R"x(<defs>{0}</defs><g transform="rotate({1} {2} {3})">)x", Gradient(palette.fill),
                whole(turn), whole(view.Centre().x), whole(view.Centre().y));
  // Drawn first, so that the fill covers the inner half of the stroke. The outer 10 units fit into
  // the 12-unit margin of kIconView.
  if (palette.outline.a) {
    svg += Format(R"(<path d="{0}" fill="none" stroke="{1}" stroke-width="20" stroke-linejoin="round"/>)",
                  path, Hex(palette.outline));
  }
  svg += Format(R"x(<path d="{0}" fill="url(#g)"/></g></svg>)x", path);
  return Bitmap::FromSvg(svg, width, height);
}

std::filesystem::path IconSetFile() { return Device::AssetFolder() / "icons.txt"; }

std::string IconSource::Read() const {
  // Open for the whole run: icons are painted often, and from more than one thread.
  static const int file = open(IconSetFile().c_str(), O_RDONLY | O_CLOEXEC);
  std::string path(length, '\0');
  // pread takes its own offset and moves no shared file position, so threads can use one
  // descriptor. A failed open also ends here, as a failed read.
  if (pread(file, path.data(), path.size(), offset) != std::ssize(path))
    throw ContentError(IconSetFile().string() + ": can't be read; ./play bakes it again");
  return path;
}

Icon::Icon(IconSource source, Palette palette) : source(source), palette(std::move(palette)) {
  square = true;
  // Read from the member, since the parameter has been moved from.
  glow = this->palette.glow;
}

Bitmap Icon::Paint(int width, int height, float) const {
  return PaintPath(source.Read(), kIconView, palette, width, height);
}

Bitmap Icon::PaintTurned(int size, float degrees) const {
  if (degrees == 0) return Paint(size, size, 1);
  // A square turned by 45 degrees spans 1.41 times its side, so view and bitmap both grow by half:
  // a size of 100 gives 150 pixels, with the icon itself still at its upright scale.
  return PaintPath(source.Read(), kIconView.Grown(kIconView.w / 4), palette, size * 3 / 2, size * 3 / 2,
                   degrees);
}

}  // namespace vm
