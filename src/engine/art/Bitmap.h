#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace vm {

/// Pixels in memory, row by row.
struct Bitmap {
  Bitmap(int width, int height)
      : width(std::max(width, 1)),
        height(std::max(height, 1)),
        pixels(static_cast<size_t>(this->width) * static_cast<size_t>(this->height), kClear) {}

  static Bitmap FromSvg(const std::string& svg, int width, int height);

  Color* Row(int y) { return pixels.data() + static_cast<ptrdiff_t>(y) * width; }
  const Color* Row(int y) const { return pixels.data() + static_cast<ptrdiff_t>(y) * width; }

  /// Paints over one pixel, of which `cover` 255ths are covered. Pixels outside are ignored.
  void Blend(int x, int y, Color color, int cover = 255);
  void Blend(int left, int top, const Bitmap& over, float alpha = 1);
  /// A copy of another size, each pixel the mean of those it stands for.
  Bitmap Resized(int newWidth, int newHeight) const;
  void Mirror();
  /// Drains the colour and dims what is left: the look of anything locked or disabled.
  void GreyOut();
  bool SavePng(const std::filesystem::path& file) const;

  int width, height;
  std::vector<Color> pixels;
};

inline void Bitmap::Blend(int x, int y, Color color, int cover) {
  const int over = color.a * cover / 255;
  if (over <= 0 || x < 0 || y < 0 || x >= width || y >= height) return;
  Color& pixel = Row(y)[x];
  if (over == 255 || pixel.a == 0) {
    pixel = {color.r, color.g, color.b, static_cast<uint8_t>(over)};
    return;
  }
  const int under = pixel.a * (255 - over) / 255, total = over + under;
  const int share = total == 255 ? over : over * 255 / total;
  pixel.r = static_cast<uint8_t>((color.r * share + pixel.r * (255 - share) + 127) / 255);
  pixel.g = static_cast<uint8_t>((color.g * share + pixel.g * (255 - share) + 127) / 255);
  pixel.b = static_cast<uint8_t>((color.b * share + pixel.b * (255 - share) + 127) / 255);
  pixel.a = static_cast<uint8_t>(total);
}

}  // namespace vm
