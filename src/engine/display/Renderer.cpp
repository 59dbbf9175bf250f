/*
 * Paints strokes into the damaged part of an SDL target, using a cache of textures made at the
 * size they are shown at. Draw blacks out the area and hands each stroke that touches it to Put,
 * which fills flat colours directly and gets other pictures from TextureFor. SDL applies the tint
 * itself, except in software, where Tinted prepares a tinted copy in a shared scratch texture.
 * Draw counts up `frame`, TextureFor stamps the entries it serves with it, and Trim ends the frame
 * by dropping the stalest entries above the budget.
 */
#include "engine/display/Renderer.h"

#include <cmath>
#include <cstring>

namespace vm {
namespace {

constexpr float kScreensKept = 6;

int Round(float value) { return static_cast<int>(std::lround(value)); }

SDL_Rect Pixels(Rect r) {
  return {Round(r.x), Round(r.y), Round(r.x + r.w) - Round(r.x), Round(r.y + r.h) - Round(r.y)};
}

/// Multiplies BGRA pixels by a colour, four at a time. Both rows have room for a multiple of four.
void TintRow(const uint8_t* from, uint8_t* to, int width, Color tint) {
  using Bytes = uint8_t __attribute__((vector_size(16)));
  using Words = uint16_t __attribute__((vector_size(32)));
  const auto [r, g, b, a] = tint;
  // Adding one turns 255 into 256, so that `>> 8` leaves a value unchanged; 200 tinted by 127
  // gives 200 * 128 >> 8 = 100. The largest product, 255 * 256, still fits in 16 bits.
  const Words factors = Words{b, g, r, a, b, g, r, a, b, g, r, a, b, g, r, a} + 1;
  for (size_t at = 0; at < width * sizeof(Color); at += sizeof(Bytes)) {
    Bytes pixels;
    std::memcpy(&pixels, from + at, sizeof pixels);
    pixels = __builtin_convertvector(__builtin_convertvector(pixels, Words) * factors >> 8, Bytes);
    std::memcpy(to + at, &pixels, sizeof pixels);
  }
}

// Tinted locks its textures, which SDL allows for streaming ones. TintRow handles whole groups of
// four pixels, so in software a width of 13 becomes 16.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, bool inSoftware) {
  SDL_Texture* texture = SDL_CreateTexture(
      renderer, SDL_PIXELFORMAT_BGRA32, inSoftware ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
      inSoftware ? (width + 3) / 4 * 4 : width, height);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* made) : renderer(made) {
  if (!renderer) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(Get(), &info);
  inSoftware = info.flags & SDL_RENDERER_SOFTWARE;
}

SDL_Rect Renderer::Draw(std::span<const Stroke> strokes, const Transform& view, Rect damage) {
  ++frame;
  const SDL_Rect area = Pixels(view.Apply(damage.Intersection(kCanvasRect)));
  SDL_RenderSetClipRect(Get(), &area);
  SDL_SetRenderDrawBlendMode(Get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(Get(), 0, 0, 0, 255);
  SDL_RenderFillRect(Get(), &area);
  for (const Stroke& stroke : strokes) {
    const SDL_Rect own = Pixels(view.Apply(stroke.clip));
    SDL_Rect clip;
    // The margin of two allows for rounding, which can carry a picture's pixels slightly past its
    // exact bounds.
    if (stroke.Covered().Grown(2).Intersection(damage).Empty() || !SDL_IntersectRect(&own, &area, &clip))
      continue;
    SDL_RenderSetClipRect(Get(), &clip);
    Put(stroke, view);
  }
  SDL_RenderSetClipRect(Get(), nullptr);
  SDL_RenderFlush(Get());
  // At scale 1 this keeps six canvases' worth of pixels. Below a scale of about 0.7 the area
  // factor stays at 0.5, so a small window still has a useful cache.
  Trim(static_cast<size_t>(kCanvas.x * kCanvas.y * std::max(view.scale * view.scale, 0.5f) * kScreensKept) *
       sizeof(Color));
  return area;
}

void Renderer::Put(const Stroke& stroke, const Transform& view) {
  const Rect exact = view.Apply(stroke.target);
  const Look& look = stroke.look;
  // A fill can be neither rotated nor greyed here: greying works on a painted bitmap. Such strokes
  // take the texture path even when their source is flat.
  if (stroke.source->flat && look.rotation == 0 && !look.greyed) {
    const Color color = *stroke.source->flat * look.tint;
    const SDL_Rect target = Pixels(exact);
    SDL_SetRenderDrawBlendMode(Get(), color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(Get(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(Get(), &target);
    return;
  }
  // The size is rounded apart from the place, so that a picture keeps its pixels as it moves.
  const float density = view.scale * stroke.zoom;
  // The slack of 0.05 keeps float noise from adding a pixel: 20.03 gives 20, while 20.3 gives 21.
  // The minimum of one avoids empty textures.
  const auto whole = [](float size) { return std::max(1, static_cast<int>(std::ceil(size - 0.05f))); };
  const SDL_Rect target{Round(exact.x), Round(exact.y), whole(exact.w), whole(exact.h)};
  const SDL_Rect all{0, 0, whole(stroke.paintSize.x * density), whole(stroke.paintSize.y * density)};
  SDL_Texture* texture = TextureFor(stroke, all.w, all.h, density);
  if (!inSoftware) {
    // The tint is not part of the cache key, so strokes of different tints can share a texture. It
    // has to be set each time, even for white, or the previous stroke's tint would remain.
    SDL_SetTextureColorMod(texture, look.tint.r, look.tint.g, look.tint.b);
    SDL_SetTextureAlphaMod(texture, look.tint.a);
  } else if (look.tint != kWhite) {
    texture = Tinted(texture, all, look.tint);
  }
  SDL_SetTextureBlendMode(
      texture, stroke.source->opaque && look.tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (look.rotation == 0) {
    SDL_RenderCopy(Get(), texture, &all, &target);
  } else {
    SDL_RenderCopyEx(Get(), texture, &all, &target, look.rotation, nullptr, SDL_FLIP_NONE);
  }
}

// In software, SDL blends with a tint several times slower than it blends a copy that is tinted already.
SDL_Texture* Renderer::Tinted(SDL_Texture* texture, SDL_Rect all, Color tint) {
  // The scratch grows in each direction separately: 100 by 50 followed by 60 by 80 makes 100 by
  // 80. Pixels outside `all` may be left from earlier pictures, so callers must copy no more than
  // `all`.
  if (all.w > scratchSize.x || all.h > scratchSize.y) {
    scratchSize = {std::max(all.w, scratchSize.x), std::max(all.h, scratchSize.y)};
    scratch.reset(MakeTexture(Get(), scratchSize.x, scratchSize.y, inSoftware));
  }
  void *from = nullptr, *to = nullptr;
  int fromPitch = 0, toPitch = 0;
  if (SDL_LockTexture(texture, nullptr, &from, &fromPitch) != 0) return texture;
  if (SDL_LockTexture(scratch.get(), nullptr, &to, &toPitch) == 0) {
    for (ptrdiff_t y = 0; y < all.h; ++y)
      TintRow(static_cast<uint8_t*>(from) + y * fromPitch, static_cast<uint8_t*>(to) + y * toPitch, all.w,
              tint);
    SDL_UnlockTexture(scratch.get());
  }
  SDL_UnlockTexture(texture);
  return scratch.get();
}

SDL_Texture* Renderer::TextureFor(const Stroke& stroke, int width, int height, float density) {
  // A miss inserts an empty entry. If Paint throws, that entry has no texture, and the next call
  // paints again.
  Kept& kept = textures[{stroke.id, width, height, stroke.look.greyed, stroke.look.mirrored}];
  kept.lastUsed = frame;
  if (kept.texture) return kept.texture.get();
  Bitmap bitmap = stroke.source->Paint(width, height, density);
  if (stroke.look.greyed) bitmap.GreyOut();
  if (stroke.look.mirrored) bitmap.Mirror();
  for (Color& pixel : bitmap.pixels) std::swap(pixel.r, pixel.b);  // The order that SDL blends fastest.
  kept.texture.reset(MakeTexture(Get(), bitmap.width, bitmap.height, inSoftware));
  // The texture can be wider than the bitmap because of the rounding in MakeTexture, so the upload
  // names the bitmap's own area.
  const SDL_Rect all{0, 0, bitmap.width, bitmap.height};
  SDL_UpdateTexture(kept.texture.get(), &all, bitmap.Row(0), bitmap.width * 4);
  kept.bytes = bitmap.pixels.size() * sizeof(Color);
  bytes += kept.bytes;
  return kept.texture.get();
}

void Renderer::Trim(size_t budget) {
  while (bytes > budget) {
    const auto oldest =
        std::ranges::min_element(textures, {}, [](const auto& entry) { return entry.second.lastUsed; });
    // When even the oldest entry was used in this frame, all of them were. The budget is then
    // exceeded rather than repainting the same pictures every frame.
    if (oldest->second.lastUsed == frame) return;
    bytes -= oldest->second.bytes;
    textures.erase(oldest);
  }
}

}  // namespace vm
