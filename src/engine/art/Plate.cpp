/*
 * Paints a plate pixel by pixel from its depth inside the rounded edge, which keeps corners and
 * borders smooth at any size. The constructor reads the attributes once. Paint then lays down the
 * lip, if there is one, and the face over it, both through PaintFace.
 */
#include "engine/art/Plate.h"

#include <cmath>

#include "engine/art/Theme.h"

namespace vm {
namespace {

// Turns a depth inside an edge, in pixels, into coverage: -0.5 gives 0, 0 gives 127 and 0.5 gives
// 255.
int Cover(float depth) { return static_cast<int>(std::clamp(depth + 0.5f, 0.0f, 1.0f) * 255); }

}  // namespace

Plate::Plate(Attributes& attributes, const Theme& theme)
    : fill(theme.ReadColors(attributes, "fill", kClear)),
      border(theme.ReadColors(attributes, "border", kClear)),
      lipColor(theme.ReadColor(attributes, "lip-color", {0, 0, 0, 110})),
      radius(attributes.Number("radius", 0)),
      borderWidth(attributes.Number("width", attributes.Has("border") ? 2 : 0)),
      dash(attributes.Number("dash", 0)),
      lip(attributes.Number("lip", 0)) {
  // Round corners, a lip or a border can leave pixels uncovered, so only a bare rectangle may
  // count as flat or opaque.
  if (radius > 0 || lip > 0 || borderWidth > 0) return;
  if (fill.size() == 1) flat = fill.front();
  opaque = std::ranges::all_of(fill, [](Color color) { return color.a == 255; });
}

Bitmap Plate::Paint(int width, int height, float density) const {
  Bitmap bitmap(width, height);
  const int drop = static_cast<int>(std::lround(lip * density));
  if (drop > 0) PaintFace(bitmap, drop, height - drop, density, true);
  PaintFace(bitmap, 0, height - drop, density, false);
  return bitmap;
}

void Plate::PaintFace(Bitmap& bitmap, int top, int height, float density, bool asLip) const {
  const Vec2 half{static_cast<float>(bitmap.width) / 2, static_cast<float>(height) / 2};
  const float round = std::min({radius * density, half.x, half.y});
  const float line = asLip ? 0 : borderWidth * density;
  // Columns past the rim lie deeper than the corners and the border reach, so the middle of a row
  // can be copied.
  const int rim = std::min(static_cast<int>(std::max(round, line)) + 2, (bitmap.width + 1) / 2);
  for (int y = 0; y < height; ++y) {
    const float centreY = static_cast<float>(y) + 0.5f, down = centreY / static_cast<float>(height);
    const Color body = asLip ? lipColor : Along(fill, down), edge = Along(border, down);
    const auto paint = [&](int x) {
      const float centreX = static_cast<float>(x) + 0.5f;
      const float dx = std::abs(centreX - half.x) - half.x + round,
                  dy = std::abs(centreY - half.y) - half.y + round;
      const float depth = round - (dx > 0 && dy > 0 ? std::hypot(dx, dy) : std::max(dx, dy));
      // The body starts halfway under the border, which leaves no seam between them.
      bitmap.Blend(x, top + y, body, Cover(depth - line / 2));
      // With a dash of 5, 6 units are drawn and 4 left out.
      const bool gap = dash > 0 && std::fmod((dx > dy ? centreY : centreX) / density, dash * 2) > dash * 1.2f;
      if (line > 0 && !gap) bitmap.Blend(x, top + y, edge, Cover(depth) - Cover(depth - line));
    };
    for (int x = 0; x < rim; ++x) paint(x);
    // Starting no earlier than the rim keeps a middle column from being blended twice: a width of
    // 5 with a rim of 3 paints 0 to 2, then 3 and 4.
    for (int x = std::max(rim, bitmap.width - rim); x < bitmap.width; ++x) paint(x);
    if (2 * rim >= bitmap.width) continue;
    // Between its two rims a row is one colour, unless a dashed border runs along it.
    if (dash > 0) {
      for (int x = rim; x < bitmap.width - rim; ++x) paint(x);
    } else {
      paint(rim);
      Color* row = bitmap.Row(top + y);
      std::fill(row + rim + 1, row + bitmap.width - rim, row[rim]);
    }
  }
}

}  // namespace vm
