// Paints sprites side by side into a PNG, for whoever is drawing them.
#include <iostream>

#include "engine/art/Theme.h"

int main(int argc, char** argv) try {
  if (argc < 6) throw std::runtime_error("usage: vellumark-preview PNG WIDTH HEIGHT COLUMNS SPRITE...");
  const int width = std::stoi(argv[2]), height = std::stoi(argv[3]),
            columns = std::max(1, std::stoi(argv[4]));
  const int count = argc - 5;
  // The rows are rounded up: 7 sprites in 3 columns give (7 + 2) / 3 = 3 rows. At least one column
  // keeps the division valid.
  vm::Bitmap sheet(width * columns, height * ((count + columns - 1) / columns));
  std::ranges::fill(sheet.pixels, vm::Theme::Get().ColorNamed("night"));
  for (int i = 0; i < count; ++i) {
    const vm::Artwork& sprite = vm::Theme::Get().SpriteNamed(argv[i + 5]);
    // Sprite 4 of 3 columns lands in column 1, row 1. Asking for 4 pixels less each way leaves a
    // gap between neighbours.
    sheet.Blend(i % columns * width, i / columns * height, sprite.Paint(width - 4, height - 4, 1));
  }
  return sheet.SavePng(argv[1]) ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
