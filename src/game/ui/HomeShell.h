#pragma once

namespace vm {

/// What a home window can ask of the home screen that owns it.
class HomeShell {
 public:
  virtual void StartFade() = 0;
  virtual void SetWindowBackPanelActive(bool mode) = 0;
  virtual void OnMark() = 0;

 protected:
  ~HomeShell() = default;
};

/// A component that the home screen's start sequence prepares, once a load, whether it is shown or not.
class HomePart {
 public:
  virtual void Init(HomeShell& owner) = 0;

 protected:
  ~HomePart() = default;
};

}  // namespace vm
