#pragma once

#include <memory>

#include "engine/art/Bitmap.h"

namespace vm {

class Node;
class Renderer;

/// Draws the canvas into memory. It needs no display.
class ScreenCapture {
 public:
  ScreenCapture();
  ~ScreenCapture();

  void Draw(Node& root);
  /// Draws, and writes a PNG. Returns whether it could.
  bool Save(Node& root, const std::filesystem::path& file);

 private:
  struct Target;
  std::unique_ptr<Target> target;
};

}  // namespace vm
