#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Markup.h"
#include "engine/art/Icon.h"

namespace vm {

enum class Typeface : uint8_t { Sans, Serif };

/// How a text is set. It shrinks from `size` down to `smallest` to fit its box.
struct TextStyle {
  Typeface font = Typeface::Sans;
  Color color = kWhite, outline = kClear;
  float size = 26, smallest = 0, outlineWidth = 0, leading = 1.3f;
};

/// Key frames, evenly spaced over `seconds`. A track without keys leaves its property alone.
struct Clip {
  float seconds = 1;
  bool loop = false;
  std::vector<float> x, y, scale, alpha, rotation;
};

/// Every colour, palette, text style, clip and sprite that `content/art` names. Read once a process.
class Theme {
 public:
  static const Theme& Get();

  /// A plate, picture or backdrop by its name, or an icon as "wyvern:ember". Null when there is none.
  const Artwork* FindSprite(std::string_view name) const;
  /// A named colour, "#rrggbb" or "#rrggbbaa"; any of them may end in "/40" for 40% of its opacity.
  std::optional<Color> FindColor(std::string_view text) const;

  // These throw ContentError when the name is unknown.
  const Artwork& SpriteNamed(std::string_view name, Place place = {}) const;
  Color ColorNamed(std::string_view text, Place place = {}) const;
  const Palette& PaletteNamed(std::string_view name, Place place = {}) const;
  const Clip& ClipNamed(std::string_view name, Place place = {}) const;
  const IconSource& IconNamed(std::string_view name, Place place) const;

  Color ReadColor(Attributes& attributes, std::string_view name, Color fallback = kWhite) const;
  std::vector<Color> ReadColors(Attributes& attributes, std::string_view name, Color fallback = kWhite) const;
  /// The style that `style` names ("body" by default), changed by any of its attributes given beside it.
  TextStyle ReadTextStyle(Attributes& attributes) const;

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  Theme();
  void ReadIcons();
  void Define(const Element& element);
  std::unique_ptr<Artwork> ReadArtwork(const Element& element, Attributes& attributes) const;

  ByName<IconSource> icons;
  ByName<Color> colors;
  ByName<Palette> palettes;
  ByName<TextStyle> styles;
  ByName<Clip> clips;
  mutable ByName<std::unique_ptr<Artwork>> sprites;  // Icons join as they are asked for,
  mutable std::mutex joining;                        // from any thread that compiles a scene.
};

}  // namespace vm
