// Preloaded into a program, this prints the wall clock in microseconds whenever a picture has gone to its
// window.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>

namespace {

template <class... Arguments>
int ShowAndReport(const char* function, Arguments... arguments) {
  const int result = reinterpret_cast<int (*)(Arguments...)>(dlsym(RTLD_NEXT, function))(arguments...);
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::printf("picture %lld\n", static_cast<long long>(now / std::chrono::microseconds(1)));
  std::fflush(stdout);
  return result;
}

}  // namespace

extern "C" int SDL_UpdateWindowSurface(void* window) { return ShowAndReport(__func__, window); }

extern "C" int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
  return ShowAndReport(__func__, window, rects, count);
}
