#pragma once

#include <string_view>

#include "engine/Node.h"

namespace vm {

class ScrollView;
class TextInput;

/// Routes one pointer and the keyboard to the nodes under a root. What is drawn on top takes the press.
class Input {
 public:
  explicit Input(Node& root) : root(root) {}

  void Down(Vec2 point);
  void Move(Vec2 point);
  void Up(Vec2 point);
  /// Ends a press without a click.
  void Cancel();
  void Wheel(Vec2 point, float notches);
  void Type(std::string_view text);
  void Key(std::string_view name);

  Node* HitTest(Vec2 point) const;
  Vec2 Position() const { return position; }
  bool IsDown() const { return down; }

  /// Keys by name ("Up", "Escape") while no text input has the focus.
  Signal<std::string_view> onKey;

 private:
  void Release(bool cancelled);
  void Focus(TextInput* field);

  Node& root;
  Handle<Node> pressed;
  Handle<Node> refused;  // Under the pointer at the press, but not interactable.
  Handle<ScrollView> scroller;
  Handle<TextInput> focus;
  Vec2 position, downAt;
  bool down = false, scrolling = false;
};

}  // namespace vm
