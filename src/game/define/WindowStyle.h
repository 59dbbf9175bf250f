#pragma once

namespace vm {

/// The few ways in which home windows differ as they open and close.
struct WindowStyle {
  bool tween = true;
  bool backPanel = true;
  bool fadeOnOpen = false;
  bool fadeOnClose = false;
};

}  // namespace vm
