#pragma once

#include <memory>
#include <string>

namespace vm {

class Engine;

/// The desktop window, and the loop that feeds its input to an engine and shows the result.
class Display {
 public:
  /// Throws std::runtime_error when there is no display to open a window on.
  Display(const std::string& title, const std::string& iconSprite);
  ~Display();

  /// Returns when the player closes the window or the game quits.
  void Run(Engine& engine);

 private:
  class Screen;
  std::unique_ptr<Screen> screen;
};

}  // namespace vm
