#pragma once

#include "engine/Node.h"

namespace vm {

class Artwork;

/// A node with a colour: an image's tint, or a text's ink.
class Graphic : public Node {
 public:
  Color color = kWhite;
};

/// Shows a sprite. Icons and pictures keep their shape; plates and backdrops fill the box.
class Image : public Graphic {
 public:
  /// Empty shows nothing. An unknown name logs an error and shows nothing.
  void SetSprite(std::string_view name);
  std::string_view Sprite() const;

  float fillAmount = 1;  // How much of it shows, from the left.
  float rotation = 0;    // Degrees, clockwise. Children don't turn with it.
  float glow = 0;        // The strength of the light behind it, from 0 to 1.
  Vec2 textureOffset;    // In whole pictures; the picture wraps around.
  bool locked = false;   // Greyed out.
  bool mirrored = false;

  std::unique_ptr<Node> Clone() const override { return std::make_unique<Image>(*this); }
  void Configure(Attributes& attributes) override;
  void Draw(Canvas& canvas) override;

 protected:
  static const Artwork* ReadSprite(Attributes& attributes, std::string_view name,
                                   std::string_view fallback = "");

  const Artwork* artwork = nullptr;
};

}  // namespace vm
