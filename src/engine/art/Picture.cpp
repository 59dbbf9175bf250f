/*
 * Builds a picture from the child elements of its markup, each becoming a layer: a function that
 * paints on a bitmap. Attributes are read once, when the layer is made, and captured by value, so
 * painting needs neither the markup nor the theme. Positions are percentages of the bitmap's sides
 * and lengths percentages of its shorter side, turned into pixels only during painting, so one
 * picture can be painted at many sizes. Layers paint in the order of the markup, later ones on
 * top.
 */
#include "engine/art/Picture.h"

#include <cmath>
#include <map>
#include <numbers>

#include "engine/art/Theme.h"
#include "platform/Format.h"

namespace vm {
namespace {

using Layer = Picture::Layer;
constexpr float kPi = std::numbers::pi_v<float>;

Vec2 SizeOf(const Bitmap& bitmap) {
  return {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
}
Vec2 PointOn(const Bitmap& bitmap, Vec2 percent) {
  return {percent.x * SizeOf(bitmap).x / 100, percent.y * SizeOf(bitmap).y / 100};
}
float LengthOn(const Bitmap& bitmap, float percent) {
  return percent * std::min(SizeOf(bitmap).x, SizeOf(bitmap).y) / 100;
}
Vec2 ReadPoint(Attributes& a, float y) { return {a.Number("x", 50), a.Number("y", y)}; }

/// Paints a circle, each pixel as strongly as `strength(fromCentre, distance)` says.
void PaintRound(Bitmap& bitmap, Vec2 centre, float radius, Color color, auto strength) {
  const Vec2 size = SizeOf(bitmap);
  const Rect box =
      Rect::Around(centre, Vec2{radius + 2, radius + 2} * 2).Intersection({0, 0, size.x, size.y});
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y) {
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x) {
      const Vec2 from{static_cast<float>(x) + 0.5f - centre.x, static_cast<float>(y) + 0.5f - centre.y};
      const float distance = std::sqrt(from.x * from.x + from.y * from.y);
      // The extra pixel leaves room for a soft edge that reaches past the radius.
      if (distance < radius + 1) bitmap.Blend(x, y, color, static_cast<int>(strength(from, distance) * 255));
    }
  }
}

void PaintDisc(Bitmap& bitmap, Vec2 centre, float radius, Color color) {
  // Coverage falls from 1 to 0 over the one pixel around the edge: with a radius of 10, a distance
  // of 9.5 gives 1, 10 gives a half and 10.5 nothing.
  PaintRound(bitmap, centre, radius, color,
             [radius](Vec2, float distance) { return std::clamp(radius - distance + 0.5f, 0.0f, 1.0f); });
}

Layer Sky(Attributes& a, const Theme& theme) {
  return [colors = theme.ReadColors(a, "color"), top = a.Number("top", 0),
          bottom = a.Number("bottom", 100)](Bitmap& b) {
    const float from = PointOn(b, {0, top}).y, to = PointOn(b, {0, bottom}).y;
    // Rows outside the bitmap are skipped. When bottom isn't below top the loop doesn't run, so
    // the division by their distance can't meet zero.
    for (int y = std::max(0, static_cast<int>(from)); y < std::min(b.height, static_cast<int>(to)); ++y) {
      const Color color = Along(colors, (static_cast<float>(y) - from) / (to - from));
      // An opaque row replaces what lies beneath and can be filled at once; any other has to be
      // blended pixel by pixel.
      if (color.a == 255) {
        std::fill_n(b.Row(y), b.width, color);
      } else {
        for (int x = 0; x < b.width; ++x) b.Blend(x, y, color);
      }
    }
  };
}

Layer Light(Attributes& a, const Theme& theme) {
  return [at = ReadPoint(a, 50), size = a.Number("size", 100), color = theme.ReadColor(a, "color"),
          rays = a.Number("rays", 0)](Bitmap& b) {
    const float radius = LengthOn(b, size) / 2;
    PaintRound(b, PointOn(b, at), radius, color, [=](Vec2 from, float distance) {
      // An S-shaped falloff, without a visible rim or a sharp peak: full at the centre, a half at
      // half the radius, and nothing at the edge.
      const float near = std::max(0.0f, 1 - distance / radius), soft = near * near * (3 - 2 * near);
      // The cosine peaks `rays` times around the circle. Multiplying by 3 and clamping makes beams
      // with narrow soft sides. A whole number is needed for the beams to meet without a seam
      // where the angle wraps.
      return rays == 0
                 ? soft
                 : soft * std::clamp(std::cos(std::atan2(from.y, from.x) * rays) * 3 + 0.5f, 0.0f, 1.0f);
    });
  };
}

Layer Disc(Attributes& a, const Theme& theme) {
  return [at = ReadPoint(a, 50), size = a.Number("size", 100), color = theme.ReadColor(a, "color")](
             Bitmap& b) { PaintDisc(b, PointOn(b, at), LengthOn(b, size) / 2, color); };
}

Layer Stars(Attributes& a, const Theme& theme) {
  return [count = a.Integer("count", 40), top = a.Number("top", 0), bottom = a.Number("bottom", 50),
          size = a.Number("size", 0.6f), color = theme.ReadColor(a, "color"),
          seed = a.Integer("seed", 1)](Bitmap& b) {
    for (int i = 0; i < count; ++i) {
      // Every star has three noise indices of its own, for across, down and strength: star 2 uses
      // 6, 7 and 8. Strength both shrinks and fades it.
      const Vec2 at{Noise(seed, i * 3) * 100, Mix(top, bottom, Noise(seed, i * 3 + 1))};
      const float strength = Mix(0.35f, 1.0f, Noise(seed, i * 3 + 2));
      PaintDisc(b, PointOn(b, at), LengthOn(b, size) / 2 * strength, color.Faded(strength));
    }
  };
}

Layer Ridge(Attributes& a, const Theme& theme) {
  return [foot = a.Number("y", 70), rise = a.Number("height", 10), peaks = a.Number("peaks", 4),
          smooth = a.Flag("smooth", false), colors = theme.ReadColors(a, "color"),
          seed = a.Integer("seed", 1)](Bitmap& b) {
    // Odd corners are lifted by 0.4, so that peaks and valleys tend to alternate despite the
    // noise.
    const auto corner = [=](int i) { return Noise(seed, i) * 0.6f + (i % 2 ? 0.4f : 0); };
    const float base = PointOn(b, {0, foot}).y, summit = base - LengthOn(b, rise);
    std::vector<float> skyline(static_cast<size_t>(b.width));
    for (int x = 0; x < b.width; ++x) {
      // Each peak takes two corners, one up and one down, so 4 peaks make 8 steps across the
      // width. The noise shifts where the first one starts.
      const float along = static_cast<float>(x) / SizeOf(b).x * peaks * 2 + Noise(seed, 99);
      const float t = along - std::floor(along), eased = smooth ? (1 - std::cos(t * kPi)) / 2 : t;
      const int i = static_cast<int>(along);
      skyline[x] = Mix(base, summit, Mix(corner(i), corner(i + 1), eased));
    }
    for (int y = std::max(0, static_cast<int>(summit)); y < b.height; ++y) {
      const auto row = static_cast<float>(y);
      // The gradient runs from the highest possible summit to the bottom of the bitmap, not to the
      // foot of the ridge.
      const Color color = Along(colors, (row - summit) / (SizeOf(b).y - summit));
      // Below the base the skyline no longer matters, so an opaque row can be filled whole.
      if (row > base && color.a == 255) {
        std::fill_n(b.Row(y), b.width, color);
        continue;
      }
      for (int x = 0; x < b.width; ++x) {
        // The part of the pixel that lies below the skyline: with the skyline at 20.25, row 20 is
        // covered by 0.75, which is 191 of 255.
        b.Blend(x, y, color, static_cast<int>(std::clamp(row + 1 - skyline[x], 0.0f, 1.0f) * 255));
      }
    }
  };
}

Palette ReadPalette(Attributes& a, const Theme& theme) {
  // A named palette wins. Colours given beside it are not read here, which leaves them to the
  // constructor's RejectUnread.
  if (a.Has("palette")) return theme.PaletteNamed(a.String("palette"), a.place);
  return {.fill = theme.ReadColors(a, "color"), .outline = theme.ReadColor(a, "outline", kClear)};
}

/// One icon standing on a point, or `count` of them of varied size standing in a line up to `to`.
Layer Icons(Attributes& a, const Theme& theme) {
  // Held by shared pointer because an Icon can't be copied, while the closure must be.
  return [icon = std::make_shared<Icon>(theme.IconNamed(a.Required("name"), a.place), ReadPalette(a, theme)),
          at = ReadPoint(a, 100), size = a.Number("size", 100), flip = a.Flag("flip", false),
          turn = a.Number("turn", 0), alpha = a.Number("alpha", 1), count = a.Integer("count", 1),
          to = a.Number("to", 100), spread = a.Number("spread", 0), seed = a.Integer("seed", 1)](Bitmap& b) {
    for (int i = 0; i < count; ++i) {
      Vec2 foot = at;
      float side = LengthOn(b, size);
      // A lone icon stands exactly on its point; this also keeps count - 1 from being zero below.
      if (count > 1) {
        // Evenly spaced, then shifted by up to about a third of a step: of 5 icons from 0 to 100,
        // the third stands at 50 when its noise is 0.5.
        foot.x =
            Mix(at.x, to,
                (static_cast<float>(i) + Noise(seed, i * 3) * 0.6f - 0.3f) / static_cast<float>(count - 1));
        foot.y += (Noise(seed, i * 3 + 1) - 0.5f) * spread;
        side *= Mix(0.6f, 1.0f, Noise(seed, i * 3 + 2));
      }
      Bitmap figure = icon->PaintTurned(static_cast<int>(side), turn);
      // Neighbours face opposite ways, so that a row looks less repeated; `flip` decides which way
      // the first one faces.
      if (flip != (i % 2 == 1)) figure.Mirror();
      // Centred half a side above the foot. A turned figure has a larger bitmap, but using `side`
      // here keeps its centre where the upright icon's would be.
      const Rect box = Rect::Around(PointOn(b, foot) - Vec2{0, side / 2}, SizeOf(figure));
      b.Blend(static_cast<int>(box.x), static_cast<int>(box.y), figure, alpha);
    }
  };
}

Layer Shape(Attributes& a, const Theme& theme) {
  return [path = a.Required("path"), palette = ReadPalette(a, theme)](Bitmap& b) {
    // The path is drawn on a plane of 100 by 100 that is stretched over the whole bitmap, so its
    // shape follows the picture's proportions.
    b.Blend(0, 0, PaintPath(path, {0, 0, 100, 100}, palette, b.width, b.height));
  };
}

}  // namespace

Picture::Picture(const Element& element, const Theme& theme) {
  static const std::map<std::string, Layer (*)(Attributes&, const Theme&)> kLayers = {
      {"sky", Sky},     {"light", Light}, {"disc", Disc},   {"stars", Stars},
      {"ridge", Ridge}, {"icon", Icons},  {"shape", Shape},
  };
  for (const Element& child : element.children) {
    const auto kind = kLayers.find(child.tag);
    if (kind == kLayers.end()) child.place.Fail(Format("unknown layer <{0}>", child.tag));
    Attributes attributes(child);
    layers.push_back(kind->second(attributes, theme));
    // Has to follow the maker, whose reading marks the attributes as known. `attributes` ends with
    // this pass, so a layer must not keep a reference to it.
    attributes.RejectUnread();
  }
}

Bitmap Picture::Paint(int width, int height, float) const {
  Bitmap bitmap(width, height);
  for (const Layer& layer : layers) layer(bitmap);
  return bitmap;
}

}  // namespace vm
