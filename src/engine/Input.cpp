/*
 * Turns pointer and key events into calls on nodes and on the focused text input. A press goes to
 * the topmost node found and stays with it until release, unless the scroll view around it takes
 * over once the drag is long enough. Each press also moves the focus, which is lost when the
 * pressed node is no text input.
 */
#include "engine/Input.h"

#include <ranges>

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"

namespace vm {
namespace {

constexpr float kDragThreshold = 14, kWheelStep = 110;

Node* TopmostAt(Node& node, const Transform& transform, Vec2 point) {
  const bool inside = transform.Apply(node.Bounds()).Contains(point);
  // A node that lets presses through hides its whole subtree from them. Without clipping, children
  // can be hit outside the node's bounds.
  if (node.letsPressesThrough || transform.scale <= 0 || (node.clips && !inside)) return nullptr;
  node.PlaceChildren();
  // Later children lie on top, so they are asked first, and the node itself last.
  for (const auto& child : node.GetChildren() | std::views::reverse) {
    if (!child->Active()) continue;
    if (Node* hit = TopmostAt(*child, child->TransformWithin(transform), point)) return hit;
  }
  return inside && node.takesPresses ? &node : nullptr;
}

ScrollView* ScrollViewAround(Node* node) {
  // A slider ends the search, so a drag on it can't scroll. Views with nothing to scroll are
  // passed over for one further out.
  for (; node && !dynamic_cast<Slider*>(node); node = node->Parent()) {
    if (auto* view = dynamic_cast<ScrollView*>(node); view && view->Range() > 0) return view;
  }
  return nullptr;
}

}  // namespace

Node* Input::HitTest(Vec2 point) const { return TopmostAt(root, {}, point); }

void Input::Down(Vec2 point) {
  Cancel();
  position = downAt = point;
  down = true;
  Node* hit = HitTest(point);
  scroller = ScrollViewAround(hit);
  if (scroller) scroller->Hold();
  pressed = hit && hit->Interactable() ? hit : nullptr;
  refused = pressed ? nullptr : hit;
  Focus(dynamic_cast<TextInput*>(pressed.Get()));
  if (pressed) pressed->PointerDown({point});
}

void Input::Move(Vec2 point) {
  const Vec2 step = point - std::exchange(position, point);
  if (!down) return;
  if (scrolling) {
    if (scroller) scroller->Drag(step);
  } else if (scroller && std::abs(scroller->Along(point - downAt)) > kDragThreshold) {
    scrolling = true;
    refused = {};
    // The pressed node is told of a cancelled press, so the drag doesn't end as a click.
    Release(true);
    // The first drag makes up for the whole way since the press: steps of 10 and 5 pass the
    // threshold of 14 and scroll by 15.
    scroller->Drag(point - downAt);
  } else if (pressed) {
    pressed->PointerMove({point});
  }
}

void Input::Up(Vec2 point) {
  if (point != position) Move(point);
  if (scroller) scroller->LetGo(scrolling);
  down = scrolling = false;
  // Does nothing after a scroll, as `pressed` was emptied when scrolling began.
  Release(false);
  if (const auto node = std::exchange(refused, {}); node && HitTest(point) == node.Get())
    node->PointerRefused({point});
}

void Input::Cancel() {
  if (down && scroller) scroller->LetGo(false);
  down = scrolling = false;
  refused = {};
  Release(true);
}

void Input::Release(bool cancelled) {
  // Emptied before the call, so a Cancel from inside PointerUp can't end the same press twice.
  if (const auto node = std::exchange(pressed, {})) node->PointerUp({position, cancelled});
}

void Input::Wheel(Vec2 point, float notches) {
  if (ScrollView* view = ScrollViewAround(HitTest(point)))
    view->ScrollTo(view->Distance() - notches * kWheelStep);
}

void Input::Focus(TextInput* field) {
  if (focus) focus->SetFocused(false);
  focus = field;
  if (focus) focus->SetFocused(true);
}

void Input::Type(std::string_view text) {
  if (focus && focus->Shown()) focus->Type(text);
}

void Input::Key(std::string_view name) {
  // A field that has been hidden loses the focus first, and the key then goes out through `onKey`.
  if (focus && !focus->Shown()) Focus(nullptr);
  if (!focus) return onKey.Emit(name);
  if (name == "Backspace") focus->Erase();
  if (name == "Return" || name == "Escape") Focus(nullptr);
  if (name == "Tab") Focus(focus->Next());
}

}  // namespace vm
