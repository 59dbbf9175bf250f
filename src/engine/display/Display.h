#pragma once

#include <memory>
#include <string>

namespace vm {

class Engine;
class Node;

/// The desktop window, and the loop that feeds its input to an engine and shows the result.
class Display {
 public:
  /// Throws std::runtime_error when there is no display to open a window on.
  Display(const std::string& title, const std::string& iconSprite);
  ~Display();

  /// Shows `root`, then paints the pictures of a hidden full-screen node, so that it can appear without
  /// delay.
  void Prepare(Node& root, Node& upcoming);
  /// Returns when the player closes the window or the game quits. `lastFrame` is a `Clock::Monotonic` time.
  void Run(Engine& engine, double lastFrame);

 private:
  class Screen;
  std::unique_ptr<Screen> screen;
};

}  // namespace vm
