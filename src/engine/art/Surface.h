#pragma once

#include <SDL.h>

#include <memory>

#include "engine/art/Bitmap.h"

// The engine's own bridge between bitmaps and SDL. Nothing above the engine includes it.
namespace vm {

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// A surface that shares the bitmap's pixels.
Surface ViewOf(const Bitmap& bitmap);
/// A copy of the surface's pixels; one clear pixel when there is no surface.
Bitmap ToBitmap(const Surface& surface);

}  // namespace vm
