#pragma once

#include <functional>
#include <vector>

#include "engine/Markup.h"
#include "engine/art/Artwork.h"

namespace vm {

class Theme;

/// Layers painted one over another. Places are percentages of the width and the height, and sizes of the
/// shorter side, so that one backdrop suits a tall screen, a wide strip and a thumbnail.
class Picture : public Artwork {
 public:
  using Layer = std::function<void(Bitmap&)>;

  Picture(const Element& element, const Theme& theme);
  Bitmap Paint(int width, int height, float density) const override;

 private:
  std::vector<Layer> layers;
};

}  // namespace vm
