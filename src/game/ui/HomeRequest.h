#pragma once

namespace vm {

/// What a battle that has ended asks of the home scene it returns to.
enum class HomeRequest {
  Plain,
  StageSelect,  // Reopen the list of the mode just played.
  NextWindow,   // Open the window that the defeat panel stored under "NextWindow".
};

/// The home scene, as the battle sees it once "Title" has loaded.
class HomeReturn {
 public:
  virtual void Receive(HomeRequest request) = 0;

 protected:
  ~HomeReturn() = default;
};

}  // namespace vm
