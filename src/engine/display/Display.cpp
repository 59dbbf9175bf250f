/*
 * Opens the window, shows frames in it and paces the main loop. Run lets the engine advance one
 * frame, has Screen record the tree and draw it if it changed, then sleeps until the next frame,
 * an event or a timer. Events travel the other way, from SDL through Handle to Input and the
 * engine. With a graphics card Screen repaints the whole canvas, in software only the damage; the
 * stale flag forces a full repaint in both.
 */
#include "engine/display/Display.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/art/Theme.h"
#include "engine/display/Renderer.h"
#include "engine/text/Fonts.h"
#include "platform/Clock.h"

namespace vm {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kLongestFrame = 1.25;  // Beyond the longest sleep: a stall must not play out a whole turn.

bool HasGraphicsCard() {
  return std::filesystem::exists("/dev/dri/renderD128") || std::filesystem::exists("/dev/nvidia0");
}

/// Keeps SDL's video running for as long as it lives.
struct Video {
  explicit Video(bool accelerated) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, accelerated ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Asked to look for a display where none is named, the Wayland library prints a complaint of its own.
    const bool named =
        SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    // The driver's name is asked for only once this has worked, because without video it is null
    // and cannot be compared.
    const bool started = named && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    // With no display SDL falls back to a driver that shows nothing.
    if (!started ||
        (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_getenv("SDL_VIDEODRIVER"))) {
      throw std::runtime_error("there is no display to open a window on");
    }
    // SDL turns the screen saver off by default.
    SDL_EnableScreenSaver();
  }
  Video(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }
};

SDL_Window* OpenWindow(const std::string& title) {
  SDL_Rect desktop{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const float fit =
      std::min(static_cast<float>(desktop.w) / kCanvas.x, static_cast<float>(desktop.h) * 0.92f / kCanvas.y);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(kCanvas.x * fit), static_cast<int>(kCanvas.y * fit),
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window, 180, 320);
  return window;
}

/// The canvas, as large as fits, in the middle of a target.
Transform FitCanvas(int width, int height) {
  const Vec2 room{static_cast<float>(width), static_cast<float>(height)};
  const float scale = std::min(room.x / kCanvas.x, room.y / kCanvas.y);
  const Vec2 margin = (room - kCanvas * scale) * 0.5f;
  // Rounding down puts the origin on a whole pixel. A canvas of 500 by 1000, say, in a target of
  // 1001 by 1000 gets a scale of 1 and an origin of 250, 0.
  return {{std::floor(margin.x), std::floor(margin.y)}, scale};
}

/// The part of the canvas in which two frames differ.
Rect Damage(std::span<const Stroke> before, std::span<const Stroke> after) {
  // The common tail is set aside first, so that a stroke put in the middle does not shift those
  // after it. From A B C to A X B C only X is left over; by position alone B and C would count as
  // well.
  while (!before.empty() && !after.empty() && before.back() == after.back()) {
    before = before.first(before.size() - 1);
    after = after.first(after.size() - 1);
  }
  Rect damage;
  for (size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
    if (i < before.size() && i < after.size() && before[i] == after[i]) continue;
    // The old place needs a repaint as much as the new one, or a moved stroke would leave a trace.
    if (i < before.size()) damage = damage.Union(before[i].Covered().Grown(4));
    if (i < after.size()) damage = damage.Union(after[i].Covered().Grown(4));
  }
  return damage;
}

}  // namespace

/// The SDL side of the display.
class Display::Screen {
 public:
  Screen(const std::string& title, const std::string& iconSprite) : window(OpenWindow(title)) {
    const Bitmap icon = Theme::Get().SpriteNamed(iconSprite).Paint(64, 64, 1);
    SDL_SetWindowIcon(window.get(), ViewOf(icon).get());
  }

  /// Returns whether anything had changed.
  bool Show(Node& root) {
    if (minimised) return false;
    if (!renderer) MakeRenderer();
    std::vector<Stroke> strokes = Canvas::Record(root);
    const Rect damage = stale ? kCanvasRect : Damage(shown, strokes);
    shown = std::move(strokes);
    if (damage.Empty()) return false;
    // With a card the buffer's contents cannot be relied on after a present, so the frame starts
    // afresh. In software the window's surface keeps them, and clearing is needed only when it is
    // stale, which also covers the margins around the canvas.
    if (accelerated || stale) {
      SDL_SetRenderDrawColor(renderer->Get(), 5, 6, 14, 255);
      SDL_RenderClear(renderer->Get());
    }
    const SDL_Rect drawn = renderer->Draw(shown, View(), accelerated ? kCanvasRect : damage);
    if (accelerated) {
      SDL_RenderPresent(renderer->Get());
    } else if (stale) {
      SDL_UpdateWindowSurface(window.get());
    } else {
      SDL_UpdateWindowSurfaceRects(window.get(), &drawn, 1);
    }
    stale = false;
    return true;
  }

  void Prepare(Node& upcoming) {
    if (!renderer) return;
    renderer->Draw(Canvas::Record(upcoming), View(), kCanvasRect);
    // The buffer now holds the upcoming scene and no longer what shown lists, so the next Show has
    // to repaint everything.
    stale = true;
  }

  // SDL turns touches into mouse events, so these serve both.
  void Handle(const SDL_Event& event, Engine& engine) {
    Input& input = engine.GetInput();
    switch (event.type) {
      case SDL_QUIT:
        return engine.Quit();
      case SDL_WINDOWEVENT:
        return HandleWindow(event.window, engine);
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) input.Down(OnCanvas(event.button.x, event.button.y));
        return;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input.Up(OnCanvas(event.button.x, event.button.y));
        return;
      case SDL_MOUSEMOTION:
        return input.Move(OnCanvas(event.motion.x, event.motion.y));
      case SDL_MOUSEWHEEL:
        return input.Wheel(input.Position(), event.wheel.preciseY);
      case SDL_TEXTINPUT:
        return input.Type(event.text.text);
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) {
          // The clipboard's text has to be freed with SDL_free, and lives here until Type returns.
          return input.Type(Owned<char, SDL_free>(SDL_GetClipboardText()).get());
        }
        return input.Key(SDL_GetKeyName(event.key.keysym.sym));
    }
  }

  bool minimised = false;

 private:
  Transform View() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer->Get(), &width, &height);
    return FitCanvas(width, height);
  }

  void MakeRenderer() {
    SDL_Renderer* made =
        accelerated
            ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    // If the card's renderer cannot be made, this settles on software from here on, and Show and
    // HandleWindow follow.
    accelerated = made != nullptr;
    renderer.emplace(made ? made : SDL_CreateSoftwareRenderer(SDL_GetWindowSurface(window.get())));
    stale = true;
  }

  void HandleWindow(const SDL_WindowEvent& event, Engine& engine) {
    // The software renderer draws into the window's surface, which a resize makes invalid.
    // Dropping it lets the next Show make one for the new surface.
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED && !accelerated) renderer.reset();
    stale |= event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_EXPOSED;
    const bool hidden = SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    if (std::exchange(minimised, hidden) != hidden) engine.SetPaused(hidden);
  }

  // Mouse events come in window units, while View works in the renderer's pixels, and the two
  // differ on dense screens. With an origin of 100, 0 and a scale of 2, a click at 300, 50 lands
  // on 100, 25.
  Vec2 OnCanvas(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    const Transform view = FitCanvas(width, height);
    return (Vec2{static_cast<float>(x), static_cast<float>(y)} - view.origin) * (1 / view.scale);
  }

  // The order of these members matters. Video reads accelerated, and destruction runs in reverse:
  // the renderer goes before its window, and the window before SDL's video.
  bool accelerated = HasGraphicsCard();
  Video video{accelerated};
  Owned<SDL_Window, SDL_DestroyWindow> window;
  std::optional<Renderer> renderer;
  std::vector<Stroke> shown;
  bool stale = true;
};

Display::Display(const std::string& title, const std::string& iconSprite)
    : screen(std::make_unique<Screen>(title, iconSprite)) {}

Display::~Display() = default;

void Display::Prepare(Node& root, Node& upcoming) {
  // Show comes first, as it makes the renderer that Prepare needs and leaves root on the screen
  // meanwhile.
  screen->Show(root);
  screen->Prepare(upcoming);
}

void Display::Run(Engine& engine, double lastFrame) {
  const auto handleEvents = [&] {
    for (SDL_Event event; SDL_PollEvent(&event);) screen->Handle(event, engine);
  };
  while (!engine.Quitting()) {
    const double now = Clock::Monotonic();
    const double passed = std::min(now - std::exchange(lastFrame, now), kLongestFrame);
    // In the background the game stands still, but keeps a slow frame for what falls due by the wall clock.
    const float timeScale = engine.TimeScale();
    const bool frozen = screen->minimised;
    if (frozen) engine.SetTimeScale(0);
    engine.Frame(passed, handleEvents);
    // A scale other than 0 set during the frame stands; otherwise the one from before comes back.
    if (frozen && engine.TimeScale() == 0) engine.SetTimeScale(timeScale);

    const bool changed = screen->Show(engine.Root());
    if (!changed) Fonts::LetGoOfFiles();  // What a still screen needs of them has been drawn.
    const auto millisecondsUntil = [now](double seconds) {
      return std::max(0.0, now + seconds - Clock::Monotonic()) * 1000;
    };
    // Counted from the start of the frame: after 5 ms of work, about 11 ms are left.
    SDL_Delay(static_cast<Uint32>(millisecondsUntil(kFrame)));
    if (changed || engine.Quitting()) continue;
    // Woken a moment before a timer is due, the loop would find it pending and lose a whole frame.
    const double due = screen->minimised ? 1 : engine.SecondsUntilDue();
    // Given no event to fill, SDL leaves the one that woke it in the queue for handleEvents. A
    // wait of 12.3 ms becomes 13.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(millisecondsUntil(due))));
  }
}

}  // namespace vm
