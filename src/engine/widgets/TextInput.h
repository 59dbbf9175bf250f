#pragma once

#include "engine/widgets/Text.h"

namespace vm {

/// One line that the player types into after pressing it.
class TextInput : public Text {
 public:
  Signal<const std::string&> onValueChanged;

  std::unique_ptr<Node> Clone() const override { return std::make_unique<TextInput>(*this); }
  void Configure(Attributes& attributes) override;
  void Draw(Canvas& canvas) override;
  void SetFocused(bool value);
  void Type(std::string_view typed);
  void Erase();
  /// The input that follows this one on the screen, if any.
  TextInput* Next();

 private:
  std::string Displayed() const override;

  std::string placeholder;
  size_t limit = 0;
  bool masked = false, focused = false;
};

}  // namespace vm
