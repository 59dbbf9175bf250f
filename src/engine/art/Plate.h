#pragma once

#include <vector>

#include "engine/Markup.h"
#include "engine/art/Artwork.h"

namespace vm {

class Theme;

/// A rounded rectangle of any size: panels, buttons, frames, bars and dots are all plates.
class Plate : public Artwork {
 public:
  Plate(Attributes& attributes, const Theme& theme);
  Bitmap Paint(int width, int height, float density) const override;

 private:
  void PaintFace(Bitmap& bitmap, int top, int height, float density, bool asLip) const;

  std::vector<Color> fill, border;  // Gradients from top to bottom.
  Color lipColor;
  float radius, borderWidth, dash;
  float lip;  // The thickness that shows under a button.
};

}  // namespace vm
