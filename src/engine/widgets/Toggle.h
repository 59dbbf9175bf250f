#pragma once

#include "engine/widgets/Button.h"

namespace vm {

/// A button that stays on or off, showing its `on-sprite` while on. Of the `grouped` toggles under one
/// parent, one is on at a time.
class Toggle : public Button {
 public:
  bool IsOn() const { return on; }
  void SetOn(bool value) { Switch(value, true); }
  void SetOnWithoutNotify(bool value) { Switch(value, false); }
  void Click() override;

  Signal<bool> onValueChanged;

  std::unique_ptr<Node> Clone() const override { return std::make_unique<Toggle>(*this); }
  void Configure(Attributes& attributes) override;

 private:
  void Switch(bool value, bool notify);

  const Artwork *onArtwork = nullptr, *offArtwork = nullptr;
  bool on = false, grouped = false;
};

}  // namespace vm
