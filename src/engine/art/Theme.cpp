/*
 * Reads the names that the content defines into maps, once, and then answers lookups by name. The
 * constructor loads the icon index, then walks the markup files and hands their elements to
 * Define, which resolves colours and base styles on the spot. A colour or style must therefore be
 * defined before an element that uses it. After that only the sprite map still grows, under a
 * lock, as FindSprite makes icons on demand.
 */
#include "engine/art/Theme.h"

#include <charconv>
#include <fstream>

#include "engine/art/Picture.h"
#include "engine/art/Plate.h"
#include "platform/ContentError.h"
#include "platform/Device.h"
#include "platform/Format.h"

namespace vm {
namespace {

template <class Map>
const auto& Lookup(const Map& map, std::string_view name, std::string_view kind, Place place) {
  const auto found = map.find(name);
  if (found == map.end()) place.Fail(Format("unknown {0} '{1}'", kind, name));
  return found->second;
}

// The whole text must be a number: an empty one, a trailing letter or a value beyond 32 bits gives
// nothing.
std::optional<uint32_t> ParseNumber(std::string_view digits, int base) {
  uint32_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

Clip ReadClip(Attributes& a) {
  return {a.Number("seconds", 1), a.Flag("loop", false), a.Numbers("x"),       a.Numbers("y"),
          a.Numbers("scale"),     a.Numbers("alpha"),    a.Numbers("rotation")};
}

}  // namespace

const Theme& Theme::Get() {
  // Built by the first call, and by one thread even if several call at once.
  static const Theme theme;
  return theme;
}

Theme::Theme() {
  ReadIcons();
  const std::vector<Element> files = ReadMarkupFolder(Device::ContentFolder() / "art");
  // The <theme> file goes first: the <art> files use its names.
  for (const bool first : {true, false}) {
    for (const Element& file : files) {
      if ((file.tag == "theme") != first) continue;
      for (const Element& element : file.children) Define(element);
    }
  }
}

void Theme::ReadIcons() {
  std::ifstream in(IconSetFile());
  if (!in) throw ContentError(IconSetFile().string() + ": missing; ./play bakes it");
  // Only where each outline lies is kept; an icon reads its own when it is painted.
  std::streamoff offset = 0;
  // The offset counts each line and its newline, for lines without a tab too. If the first line is
  // sun, a tab and M0 0, its outline starts at 4 with a length of 4, and the next line starts at
  // 9.
  for (std::string line; std::getline(in, line); offset += std::ssize(line) + 1) {
    const size_t tab = line.find('\t');
    if (tab != std::string::npos)
      icons[line.substr(0, tab)] = {offset + static_cast<std::streamoff>(tab) + 1, line.size() - tab - 1};
  }
}

void Theme::Define(const Element& element) {
  Attributes a(element);
  const std::string name = a.Required("name");
  const auto add = [&](auto& map, auto value) {
    // Names are unique within one map only, so a colour and a palette may share one, but a plate
    // and a picture may not.
    if (!map.emplace(name, std::move(value)).second) a.place.Fail(Format("'{0}' is defined twice", name));
  };
  if (element.tag == "color") {
    add(colors, ColorNamed(a.Required("value"), a.place));
  } else if (element.tag == "palette") {
    const auto fill = ReadColors(a, "fill");
    add(palettes, Palette{fill, ReadColor(a, "outline", kClear), ReadColor(a, "glow", fill.back())});
  } else if (element.tag == "style") {
    add(styles, ReadTextStyle(a));
  } else if (element.tag == "clip") {
    add(clips, ReadClip(a));
  } else {
    auto artwork = ReadArtwork(element, a);
    artwork->name = name;
    artwork->glow = ReadColor(a, "glow");
    add(sprites, std::move(artwork));
  }
  // This goes last, once the branch taken has read the attributes it knows.
  a.RejectUnread();
}

std::unique_ptr<Artwork> Theme::ReadArtwork(const Element& element, Attributes& attributes) const {
  if (element.tag == "plate") return std::make_unique<Plate>(attributes, *this);
  const bool backdrop = element.tag == "backdrop";
  if (!backdrop && element.tag != "picture") element.place.Fail(Format("unknown element <{0}>", element.tag));
  auto picture = std::make_unique<Picture>(element, *this);
  // Canvas drops what lies under an opaque sprite that spans its width, so a backdrop has to cover
  // its whole area.
  picture->opaque = backdrop;
  picture->square = attributes.Flag("square", !backdrop);
  return picture;
}

const Artwork* Theme::FindSprite(std::string_view name) const {
  // The lock covers the first search too, since another thread may be adding an icon. The pointers
  // handed out stay good, as nothing here removes a sprite and the map holds each one by pointer.
  const std::lock_guard lock(joining);
  if (const auto known = sprites.find(name); known != sprites.end()) return known->second.get();
  const size_t colon = name.find(':');
  if (colon == std::string_view::npos) return nullptr;
  const auto path = icons.find(name.substr(0, colon));
  const auto palette = palettes.find(name.substr(colon + 1));
  if (path == icons.end() || palette == palettes.end()) return nullptr;
  auto icon = std::make_unique<Icon>(path->second, palette->second);
  icon->name = name;
  return sprites.emplace(name, std::move(icon)).first->second.get();
}

std::optional<Color> Theme::FindColor(std::string_view text) const {
  // The part before the slash is looked up by the same rules, so a fade works on names and on hex.
  // A second slash fails, because 50/50 is no number.
  if (const size_t slash = text.find('/'); slash != std::string_view::npos) {
    const auto color = FindColor(text.substr(0, slash));
    const auto percent = ParseNumber(text.substr(slash + 1), 10);
    if (!color || !percent) return std::nullopt;
    return color->Faded(static_cast<float>(*percent) / 100);
  }
  if (const auto named = colors.find(text); named != colors.end()) return named->second;
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  const auto digits = ParseNumber(text.substr(1), 16);
  if (!digits) return std::nullopt;
  // Six digits get a full alpha byte, so #0a141e becomes 0a141eff and then 10, 20, 30 and 255.
  const auto byte = [bits = text.size() == 7 ? *digits << 8 | 0xff : *digits](int shift) {
    return static_cast<uint8_t>(bits >> shift);
  };
  return Color{byte(24), byte(16), byte(8), byte(0)};
}

const Artwork& Theme::SpriteNamed(std::string_view name, Place place) const {
  const Artwork* artwork = FindSprite(name);
  if (!artwork) place.Fail(Format("unknown sprite '{0}'", name));
  return *artwork;
}

Color Theme::ColorNamed(std::string_view text, Place place) const {
  const auto color = FindColor(text);
  if (!color) place.Fail(Format("unknown colour '{0}'", text));
  return *color;
}

const Palette& Theme::PaletteNamed(std::string_view name, Place place) const {
  return Lookup(palettes, name, "palette", place);
}

const Clip& Theme::ClipNamed(std::string_view name, Place place) const {
  return Lookup(clips, name, "clip", place);
}

const IconSource& Theme::IconNamed(std::string_view name, Place place) const {
  return Lookup(icons, name, "icon", place);
}

Color Theme::ReadColor(Attributes& attributes, std::string_view name, Color fallback) const {
  return attributes.Has(name) ? ColorNamed(attributes.String(name), attributes.place) : fallback;
}

// The result is never empty, and callers rely on it: Define takes back() of it and Plate takes
// front().
std::vector<Color> Theme::ReadColors(Attributes& attributes, std::string_view name, Color fallback) const {
  std::vector<Color> stops;
  for (const auto& word : Words(attributes.String(name))) stops.push_back(ColorNamed(word, attributes.place));
  if (stops.empty()) stops.push_back(fallback);
  return stops;
}

TextStyle Theme::ReadTextStyle(Attributes& a) const {
  // The first style defined starts from the built-in defaults. From then on, one that names no
  // base starts from body, which must already exist.
  TextStyle style =
      styles.empty() ? TextStyle{} : Lookup(styles, a.String("style", "body"), "style", a.place);
  style.font = a.Choice("font", {"sans", "serif"}, style.font);
  style.color = ReadColor(a, "color", style.color);
  style.outline = ReadColor(a, "outline", style.outline);
  style.size = a.Number("size", style.size);
  style.smallest = a.Number("smallest", style.smallest);
  style.outlineWidth = a.Number("outline-width", style.outlineWidth);
  style.leading = a.Number("leading", style.leading);
  return style;
}

}  // namespace vm
