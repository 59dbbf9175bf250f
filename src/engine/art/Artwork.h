#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/art/Bitmap.h"

namespace vm {

/// Something that can be painted at any size. Whoever draws it keeps the result under its `id`.
class Paintable {
 public:
  Paintable() = default;
  Paintable(const Paintable&) = delete;
  Paintable& operator=(const Paintable&) = delete;
  virtual ~Paintable() = default;

  /// `density` is the number of pixels to a canvas unit.
  virtual Bitmap Paint(int width, int height, float density) const = 0;

  uint64_t id = NextId();
  bool opaque = false;
  std::optional<Color> flat;  // Set when it is one colour all over, and so needs no picture.

 private:
  static uint64_t NextId() {
    static std::atomic<uint64_t> last = 0;  // Scenes are compiled on several threads.
    return ++last;
  }
};

/// What a sprite's name stands for: an icon in a palette, a plate, a picture or a backdrop.
class Artwork : public Paintable {
 public:
  std::string name;
  bool square = false;  // Keeps its shape instead of filling the box it is given.
  Color glow = kWhite;
};

}  // namespace vm
