/*
 * Moves pixels between Bitmap and SDL surfaces, and edits them in memory. Both loading an SVG and
 * saving a PNG go through 32-bit RGBA, the layout of Bitmap's rows, whose pitch is four bytes a
 * pixel.
 */
#include "engine/art/Bitmap.h"

#include <SDL_image.h>

#include "engine/art/Surface.h"

namespace vm {

Surface ViewOf(const Bitmap& bitmap) {
  // The surface borrows the bitmap's pixels, so it must not outlive them; the const_cast means
  // that it should only be read.
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(bitmap.Row(0)), bitmap.width,
                                                    bitmap.height, 32, bitmap.width * 4,
                                                    SDL_PIXELFORMAT_RGBA32));
}

Bitmap ToBitmap(const Surface& surface) {
  // A failed load becomes a single clear pixel instead of an error.
  if (!surface) return {1, 1};
  Bitmap bitmap(surface->w, surface->h);
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.Row(0), bitmap.width * 4);
  return bitmap;
}

Bitmap Bitmap::FromSvg(const std::string& svg, int width, int height) {
  const Owned<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
  return ToBitmap(Surface(IMG_LoadSizedSVG_RW(source.get(), std::max(width, 1), std::max(height, 1))));
}

void Bitmap::Blend(int left, int top, const Bitmap& over, float alpha) {
  const int cover = static_cast<int>(alpha * 255);
  for (int y = 0; y < over.height; ++y) {
    const Color* row = over.Row(y);
    for (int x = 0; x < over.width; ++x) {
      if (row[x].a) Blend(left + x, top + y, row[x], cover);
    }
  }
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
  Bitmap resized(newWidth, newHeight);
  // Source boxes exclude their right and bottom edges, so shrinking 10 columns to 4 reads 0-2,
  // 2-5, 5-7 and 7-10, without gap or overlap. When enlarging, a box can be empty; the std::max
  // calls then read one pixel.
  const auto mean = [this](int left, int top, int right, int bottom) {
    float r = 0, g = 0, b = 0, weight = 0, count = 0;
    for (int y = top; y < std::max(bottom, top + 1); ++y) {
      for (int x = left; x < std::max(right, left + 1); ++x, ++count) {
        const Color pixel = Row(y)[x];
        const float a = pixel.a / 255.0f;
        // Weighted by alpha, so that the colour of clear pixels doesn't bleed into the edges.
        // Opacity itself is averaged over all pixels of the box.
        r += pixel.r * a, g += pixel.g * a, b += pixel.b * a, weight += a;
      }
    }
    return weight == 0 ? kClear
                       : Color::Of(r / weight / 255, g / weight / 255, b / weight / 255, weight / count);
  };
  for (int y = 0; y < resized.height; ++y) {
    for (int x = 0; x < resized.width; ++x) {
      resized.Row(y)[x] = mean(x * width / resized.width, y * height / resized.height,
                               (x + 1) * width / resized.width, (y + 1) * height / resized.height);
    }
  }
  return resized;
}

void Bitmap::Mirror() {
  for (int y = 0; y < height; ++y) std::reverse(Row(y), Row(y) + width);
}

void Bitmap::GreyOut() {
  for (Color& pixel : pixels) {
    // The weights add up to 256, so the shift by 9 also halves the brightness: white gives 127 and
    // ends as (135, 137, 157), which can't overflow a byte.
    const int light = (pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 9;
    pixel = {static_cast<uint8_t>(light + 8), static_cast<uint8_t>(light + 10),
             static_cast<uint8_t>(light + 30), pixel.a};
  }
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  return IMG_SavePNG(ViewOf(*this).get(), file.c_str()) == 0;
}

}  // namespace vm
