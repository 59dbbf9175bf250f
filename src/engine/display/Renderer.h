#pragma once

#include <map>
#include <span>
#include <tuple>

#include "engine/art/Surface.h"
#include "engine/display/Canvas.h"

namespace vm {

/// Puts strokes on an SDL target. Pictures are painted at the size they are shown at and kept within a
/// budget.
class Renderer {
 public:
  /// Takes the SDL renderer over; throws when there is none.
  explicit Renderer(SDL_Renderer* made);

  /// Draws what touches `damage`, with the canvas mapped to pixels by `view`. Returns the pixels drawn to.
  SDL_Rect Draw(std::span<const Stroke> strokes, const Transform& view, Rect damage);
  SDL_Renderer* Get() { return renderer.get(); }

 private:
  struct Kept {
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    size_t bytes = 0;
    uint64_t lastUsed = 0;
  };
  using Key = std::tuple<uint64_t, int, int, bool, bool>;

  void Put(const Stroke& stroke, const Transform& view);
  SDL_Texture* TextureFor(const Stroke& stroke, int width, int height, float density);
  SDL_Texture* Tinted(SDL_Texture* texture, SDL_Rect all, Color tint);
  void Trim(size_t budget);

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  bool inSoftware = false;
  Owned<SDL_Texture, SDL_DestroyTexture> scratch;
  SDL_Point scratchSize{};
  std::map<Key, Kept> textures;
  size_t bytes = 0;
  uint64_t frame = 0;
};

}  // namespace vm
