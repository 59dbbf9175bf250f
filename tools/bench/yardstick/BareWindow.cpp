// A window with one line of text: the least that a launch can cost. Its argument is a font file.
#include <SDL.h>
#include <SDL_ttf.h>

int main(int argc, char** argv) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 720, 1280, 0);
  TTF_Font* font = TTF_OpenFont(argv[1], 48);
  if (!window || !font) return 1;
  SDL_Surface* line = TTF_RenderUTF8_Blended(font, "One line of text", {255, 255, 255, 255});
  SDL_BlitSurface(line, nullptr, SDL_GetWindowSurface(window), nullptr);
  SDL_UpdateWindowSurface(window);
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) continue;
  SDL_Quit();
}
