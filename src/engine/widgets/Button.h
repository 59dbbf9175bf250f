#pragma once

#include <string_view>

#include "engine/widgets/Image.h"

namespace vm {

/// An image that can be pressed. It sinks under the finger, and is greyed out while not `interactable`.
class Button : public Image {
 public:
  Button() { takesPresses = true; }

  /// Runs the scene's `click` operations, then the listeners.
  virtual void Click();
  Signal<> onClick;
  /// A tap while it is not interactable, so that a locked control can say what opens it. The tap plays
  /// `RefusedSound` first.
  Signal<> onRefused;
  static constexpr std::string_view RefusedSound = "DecideB";

  std::unique_ptr<Node> Clone() const override { return std::make_unique<Button>(*this); }
  void Configure(Attributes& attributes) override;
  void Draw(Canvas& canvas) override;
  void PointerDown(const Pointer& pointer) override;
  void PointerMove(const Pointer& pointer) override;
  void PointerUp(const Pointer& pointer) override;
  void PointerRefused(const Pointer&) override;

 private:
  bool held = false;
  bool sinks = true;
};

}  // namespace vm
