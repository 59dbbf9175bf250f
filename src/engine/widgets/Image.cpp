/*
 * Draws one theme sprite into a node's box with its tint, turn, mirroring and backlight.
 * Configuring or renaming leaves a pointer in `artwork` that is not owned here, or null, which
 * draws nothing. Drawing reads the fields afresh each time, so a change to one of them needs no
 * further call.
 */
#include "engine/widgets/Image.h"

#include <cmath>

#include "engine/art/Theme.h"
#include "engine/display/Canvas.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace vm {

// An empty name skips the lookup, so having no sprite is a valid choice and not an unknown name.
const Artwork* Image::ReadSprite(Attributes& attributes, std::string_view name, std::string_view fallback) {
  const std::string sprite = attributes.String(name, fallback);
  return sprite.empty() ? nullptr : &Theme::Get().SpriteNamed(sprite, attributes.place);
}

void Image::Configure(Attributes& attributes) {
  Node::Configure(attributes);
  artwork = ReadSprite(attributes, "sprite");
  color = Theme::Get().ReadColor(attributes, "color");
  fillAmount = attributes.Number("fill", 1);
  rotation = attributes.Number("rotation", 0);
  glow = attributes.Number("glow", 0);
  locked = attributes.Flag("locked", false);
  mirrored = attributes.Flag("mirrored", false);
}

void Image::SetSprite(std::string_view name) {
  artwork = name.empty() ? nullptr : Theme::Get().FindSprite(name);
  if (!artwork && !name.empty()) Log::Error(Format("unknown sprite '{0}'", name));
}

std::string_view Image::Sprite() const { return artwork ? std::string_view(artwork->name) : ""; }

void Image::Draw(Canvas& canvas) {
  if (!artwork) return;
  const float side = std::min(Bounds().w, Bounds().h);
  const Rect where = artwork->square ? Rect::Around(Bounds().Centre(), {side, side}) : Bounds();
  if (glow > 0 && !locked) {
    canvas.Draw(Theme::Get().SpriteNamed("glow"), where.Grown(side * 0.3f),
                {(artwork->glow * color).Faded(glow)});
  }
  const Look look{color, rotation, locked, mirrored};
  // The whole, unshifted picture needs neither a clip nor tiles.
  if (fillAmount >= 1 && textureOffset == Vec2{}) return canvas.Draw(*artwork, where, look);
  // The fill narrows the clip and not the picture: 0.25 of a box 200 wide shows its left 50.
  canvas.Within({where.x, where.y, where.w * fillAmount, where.h}, [&] {
    // The shift lies above -1 and at most at 0, so two tiles each way cover the box. An offset of
    // 0.25 puts tiles at -0.25 and 0.75; an offset of -0.25 puts them at -0.75 and 0.25.
    const Vec2 shift{std::floor(textureOffset.x) - textureOffset.x,
                     std::floor(textureOffset.y) - textureOffset.y};
    for (const Vec2 tile : {Vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
      const Vec2 at = shift + tile;
      canvas.Draw(*artwork, {where.x + at.x * where.w, where.y + at.y * where.h, where.w, where.h}, look);
    }
  });
}

}  // namespace vm
