#include "engine/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <span>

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
constexpr int kStepsPerPixel = 4, kMeasuringPixels = 500, kReachingPixels = 100;
constexpr float kEmojiAdvance = 1.2f;
constexpr size_t kGlyphBudget = 2 << 20;
constexpr FT_Int32 kHinting = FT_LOAD_TARGET_LIGHT;

/// FreeType measures in 64ths of a pixel; a whole pixel is one that ink may reach.
int Pixels(FT_Pos sixtyFourths) {
  return static_cast<int>(std::ceil(static_cast<double>(sixtyFourths) / 64));
}

FT_Library Library() {
  static const Owned<FT_LibraryRec_, FT_Done_FreeType> library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("the font library can't start");
    return Owned<FT_LibraryRec_, FT_Done_FreeType>(made);
  }();
  return library.get();
}

std::filesystem::path Installed(const char* file) {
  for (const char* folder : kFolders) {
    const auto path = std::filesystem::path("/usr/share/fonts") / folder / file;
    if (std::filesystem::exists(path)) return path;
  }
  throw std::runtime_error(std::string("the font ") + file + " is not installed");
}

/// A file mapped into memory. Empty when it can't be read.
class MappedFile {
 public:
  explicit MappedFile(const std::filesystem::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (descriptor >= 0 && fstat(descriptor, &status) == 0 && status.st_size > 0) {
      void* mapped =
          mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
      if (mapped != MAP_FAILED) bytes = {static_cast<uint8_t*>(mapped), static_cast<size_t>(status.st_size)};
    }
    if (descriptor >= 0) close(descriptor);
  }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile() {
    if (!bytes.empty()) munmap(bytes.data(), bytes.size());
  }

  /// The system takes back the pages read so far, and reads them again when they are next needed.
  void LetGo() const {
    if (!bytes.empty()) madvise(bytes.data(), bytes.size(), MADV_DONTNEED);
  }

  std::span<uint8_t> bytes;
};

/// One font file, at whichever size was asked for last. FreeType reads its tables and outlines where they lie
/// in the mapped file, which keeps a CJK face to a fraction of the memory that a copy of its tables would
/// take.
class Font {
 public:
  explicit Font(const char* name) : file(Installed(name)) {
    FT_Face opened = nullptr;
    if (file.bytes.empty() ||
        FT_New_Memory_Face(Library(), file.bytes.data(), std::ssize(file.bytes), 0, &opened) != 0)
      throw std::runtime_error(std::string("the font ") + name + " can't be read");
    face.reset(opened);
    // A font of coloured pictures comes in fixed sizes; the first serves, resized.
    if (!FT_IS_SCALABLE(face.get()) && face->num_fixed_sizes > 0) FT_Select_Size(face.get(), 0);
  }

  FT_Face Get() { return face.get(); }
  FT_Face AtSize(int wanted) {
    if (std::exchange(steps, wanted) != wanted)
      FT_Set_Char_Size(face.get(), 0, steps * 64, 72 / kStepsPerPixel, 72 / kStepsPerPixel);
    return face.get();
  }
  void LetGo() const { file.LetGo(); }

 private:
  MappedFile file;
  Owned<FT_FaceRec_, FT_Done_Face> face;
  int steps = 0;
};

/// Whether glyphs were read since the files were last let go of.
bool glyphsRead = false;

std::array<std::optional<Font>, std::size(kFiles)>& OpenFonts() {
  Library();  // Made before the fonts, it is undone after them.
  static std::array<std::optional<Font>, std::size(kFiles)> fonts;
  return fonts;
}

Font& FontAt(size_t index) {
  auto& fonts = OpenFonts();
  if (!fonts.at(index)) fonts[index].emplace(kFiles[index]);
  glyphsRead = true;
  return *fonts[index];
}

std::optional<size_t> FontFor(Typeface face, char32_t code) {
  for (const size_t index : {static_cast<size_t>(face), size_t{0}, kEmoji}) {
    if (FT_Get_Char_Index(FontAt(index).Get(), code) != 0) return index;
  }
  return std::nullopt;
}

/// The coverage of a rendered glyph as the alpha of white, or its colours, made straight.
Bitmap PictureOf(const FT_Bitmap& rendered) {
  Bitmap picture(static_cast<int>(rendered.width), static_cast<int>(rendered.rows));
  if (rendered.width == 0 || rendered.rows == 0) return picture;
  for (int y = 0; y < picture.height; ++y) {
    const uint8_t* from = rendered.buffer + static_cast<ptrdiff_t>(y) * rendered.pitch;
    Color* to = picture.Row(y);
    for (int x = 0; x < picture.width; ++x) {
      if (rendered.pixel_mode != FT_PIXEL_MODE_BGRA) {
        to[x] = {255, 255, 255, from[x]};
        continue;
      }
      const uint8_t* bgra = from + x * 4;
      const auto straight = [alpha = bgra[3]](uint8_t premultiplied) {
        return static_cast<uint8_t>(alpha ? std::min(255, premultiplied * 255 / alpha) : 0);
      };
      to[x] = {straight(bgra[2]), straight(bgra[1]), straight(bgra[0]), bgra[3]};
    }
  }
  return picture;
}

/// An emoji on a cell one advance wide and one line high, as the font places it.
Glyph DrawEmoji(char32_t code, int steps) {
  FT_Face face = FontAt(kEmoji).Get();
  if (FT_Load_Char(face, code, FT_LOAD_COLOR | FT_LOAD_RENDER) != 0) return {};
  const FT_Size_Metrics& metrics = face->size->metrics;
  const int ascent = Pixels(metrics.ascender);
  Bitmap cell(Pixels(face->glyph->advance.x), ascent - Pixels(metrics.descender));
  cell.Blend(face->glyph->bitmap_left, ascent - face->glyph->bitmap_top, PictureOf(face->glyph->bitmap));
  const int side = static_cast<int>(kEmojiAdvance * static_cast<float>(steps) / kStepsPerPixel);
  return {cell.Resized(side, side * cell.height / cell.width), 0, -side * 4 / 5, true};
}

Glyph Draw(Typeface face, char32_t code, int steps) {
  const auto index = FontFor(face, code);
  if (!index) return {};
  if (*index == kEmoji) return DrawEmoji(code, steps);
  FT_Face font = FontAt(*index).AtSize(steps);
  if (FT_Load_Char(font, code, FT_LOAD_RENDER | kHinting) != 0) return {};
  return {PictureOf(font->glyph->bitmap), font->glyph->bitmap_left, -font->glyph->bitmap_top};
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
  FT_Face font = FontAt(*index).AtSize(kMeasuringPixels * kStepsPerPixel);
  if (FT_Load_Char(font, code, kHinting) != 0) return known->second;
  return known->second = static_cast<float>(Pixels(font->glyph->metrics.horiAdvance)) / kMeasuringPixels;
}

Reach ReachOf(Typeface face, char32_t code) {
  static std::unordered_map<uint64_t, Reach> reaches;
  const auto [known, isNew] = reaches.try_emplace(Key(face, code, 0));
  if (!isNew) return known->second;
  const Glyph drawn = Draw(face, code, kReachingPixels * kStepsPerPixel);
  if (drawn.picture.width <= 1 && drawn.picture.height <= 1) return known->second;
  constexpr float kEm = kReachingPixels;
  return known->second = {static_cast<float>(-drawn.top) / kEm,
                          static_cast<float>(drawn.top + drawn.picture.height) / kEm};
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

void LetGoOfFiles() {
  if (!std::exchange(glyphsRead, false)) return;
  for (const auto& font : OpenFonts()) {
    if (font) font->LetGo();
  }
}

}  // namespace vm::Fonts
