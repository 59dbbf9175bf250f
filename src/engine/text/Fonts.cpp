#include "engine/text/Fonts.h"

#include <SDL_ttf.h>

#include <array>
#include <cmath>

#include "engine/art/Surface.h"

namespace vm::Fonts {
namespace {

constexpr size_t kEmoji = 2;
constexpr const char* kFiles[] = {"NotoSansCJK-Bold.ttc", "NotoSerifCJK-Bold.ttc", "NotoColorEmoji.ttf"};
constexpr const char* kFolders[] = {"opentype/noto",
                                    "truetype/noto",
                                    "noto-cjk",
                                    "noto",
                                    "google-noto-sans-cjk-fonts",
                                    "google-noto-serif-cjk-fonts"};
constexpr int kStepsPerPixel = 4, kMeasuringPixels = 500;
constexpr float kEmojiAdvance = 1.2f;
constexpr size_t kGlyphBudget = 2 << 20;

/// One font file, at whichever size was asked for last.
class Font {
 public:
  explicit Font(const char* file) {
    if (!TTF_WasInit()) TTF_Init();
    for (const char* folder : kFolders) {
      if (!font)
        font.reset(TTF_OpenFont((std::filesystem::path("/usr/share/fonts") / folder / file).c_str(), 0));
    }
    if (!font) throw std::runtime_error(std::string("the font ") + file + " is not installed");
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  }

  TTF_Font* Get() { return font.get(); }
  TTF_Font* AtSize(int wanted) {
    if (std::exchange(steps, wanted) != wanted)
      TTF_SetFontSizeDPI(Get(), steps, 72 / kStepsPerPixel, 72 / kStepsPerPixel);
    return Get();
  }

 private:
  Owned<TTF_Font, TTF_CloseFont> font;
  int steps = 0;
};

Font& FontAt(size_t index) {
  static std::array<std::optional<Font>, std::size(kFiles)> fonts;
  if (!fonts.at(index)) fonts[index].emplace(kFiles[index]);
  return *fonts[index];
}

std::optional<size_t> FontFor(Typeface face, char32_t code) {
  for (const size_t index : {static_cast<size_t>(face), size_t{0}, kEmoji}) {
    if (TTF_GlyphIsProvided32(FontAt(index).Get(), code)) return index;
  }
  return std::nullopt;
}

Glyph Draw(Typeface face, char32_t code, int steps) {
  const auto index = FontFor(face, code);
  if (!index) return {};
  TTF_Font* font = *index == kEmoji ? FontAt(kEmoji).Get() : FontAt(*index).AtSize(steps);
  Bitmap picture = ToBitmap(Surface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255})));
  if (*index == kEmoji) {
    const int side = static_cast<int>(kEmojiAdvance * static_cast<float>(steps) / kStepsPerPixel);
    return {picture.Resized(side, side * picture.height / picture.width), 0, -side * 4 / 5, true};
  }
  int left = 0;
  TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, nullptr, nullptr);
  return {std::move(picture), std::min(left, 0), -TTF_FontAscent(font)};
}

uint64_t Key(Typeface face, char32_t code, int steps) {
  return static_cast<uint64_t>(steps) << 40 | static_cast<uint64_t>(face) << 32 | code;
}

}  // namespace

bool Has(char32_t code) { return FontFor(Typeface::Sans, code).has_value(); }

float Advance(Typeface face, char32_t code) {
  static std::unordered_map<uint64_t, float> advances;
  const auto [known, isNew] = advances.try_emplace(Key(face, code, 0), 0);
  if (!isNew) return known->second;
  const auto index = FontFor(face, code);
  if (!index || *index == kEmoji) return known->second = index ? kEmojiAdvance : 0;
  int advance = 0;
  TTF_GlyphMetrics32(FontAt(*index).AtSize(kMeasuringPixels * kStepsPerPixel), code, nullptr, nullptr,
                     nullptr, nullptr, &advance);
  return known->second = static_cast<float>(advance) / kMeasuringPixels;
}

const Glyph& Render(Typeface face, char32_t code, float pixels) {
  static std::unordered_map<uint64_t, Glyph> glyphs;
  static size_t bytes = 0;
  const int steps = std::max(kStepsPerPixel, static_cast<int>(std::lround(pixels * kStepsPerPixel)));
  if (const auto known = glyphs.find(Key(face, code, steps)); known != glyphs.end()) return known->second;
  if (bytes > kGlyphBudget) glyphs.clear(), bytes = 0;
  const Glyph& glyph = glyphs[Key(face, code, steps)] = Draw(face, code, steps);
  bytes += glyph.picture.pixels.size() * sizeof(Color);
  return glyph;
}

}  // namespace vm::Fonts
