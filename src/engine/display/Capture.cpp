/*
 * Draws a tree of nodes into a surface in memory with SDL's software renderer, one pixel to a
 * canvas unit.
 */
#include "engine/display/Capture.h"

#include "engine/display/Renderer.h"

namespace vm {

struct ScreenCapture::Target {
  // The renderer draws into this surface, so it is declared first and destroyed last.
  Surface surface{SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kCanvas.x), static_cast<int>(kCanvas.y),
                                                 32, SDL_PIXELFORMAT_RGB888)};
  Renderer renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

ScreenCapture::ScreenCapture() : target(std::make_unique<Target>()) {}
ScreenCapture::~ScreenCapture() = default;

void ScreenCapture::Draw(Node& root) { target->renderer.Draw(Canvas::Record(root), {}, kCanvasRect); }

bool ScreenCapture::Save(Node& root, const std::filesystem::path& file) {
  Draw(root);
  return ToBitmap(target->surface).SavePng(file);
}

}  // namespace vm
