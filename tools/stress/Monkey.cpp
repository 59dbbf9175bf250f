/*
 * Makes one random input at a time: it waits for something pressable, acts on it, then runs frames
 * so the game can respond. Each search for a target also notes the visible nodes and the path
 * chosen. These serve the two ways of giving up: too long with nothing to press, or too many
 * inputs on an unchanged screen.
 */
#include "stress/Monkey.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "pilot/Screen.h"
#include "platform/Clock.h"

namespace vm {
namespace {

constexpr double kLongFrame = 0.1;
constexpr int kFramesOfPatience = 1200;
constexpr int kInputsOfPatience = 600;
constexpr double kDay = 86400;
constexpr double kClockJumps[] = {61, 3600, kDay, 8 * kDay, 45 * kDay, -3600, -kDay, -45 * kDay};
constexpr const char* kKeys[] = {"Escape", "Return", "Backspace", "Up", "Down", "Left", "Right", "Tab"};
constexpr const char* kTexts[] = {"a@example.com", "竜の札", "<size=999>", "{0}%s'\"\\", "-2147483648"};

Input& TheInput() { return Engine::Get().GetInput(); }

void Tap(Vec2 point) {
  TheInput().Down(point);
  TheInput().Up(point);
}

}  // namespace

void Monkey::Act() {
  const Vec2 target = AwaitTarget();
  ++inputsOnThisScreen;
  // Out of 100: 60 single taps, 12 double taps, 20 drags and 8 other disturbances.
  const size_t roll = dice.Below(100);
  if (roll < 60) {
    Tap(target);
  } else if (roll < 72) {
    Tap(target);
    if (dice.OneIn(2)) pilot.Frame();
    Tap(target);
  } else if (roll < 92) {
    Drag(target);
  } else {
    Meddle(target);
  }
  for (int frames = dice.OneIn(4) ? 5 : 1; frames > 0; --frames) Engine::Get().Frame(kLongFrame);
}

Vec2 Monkey::AnyPoint() { return {dice.Fraction() * kCanvasRect.w, dice.Fraction() * kCanvasRect.h}; }

std::optional<Vec2> Monkey::FindTarget() {
  NodeList nodes = Screen::Nodes();
  NoteScreen(nodes);
  std::erase_if(nodes, [](Node* node) { return !node->takesPresses; });
  for (; !nodes.empty(); nodes.pop_back()) {
    // Moves a random candidate to the back, where the loop drops it if it can't be pressed, so
    // none is tried twice.
    std::swap(nodes[dice.Below(nodes.size())], nodes.back());
    if (const auto point = Screen::PressPoint(*nodes.back())) {
      lastTarget = Screen::PathOf(*nodes.back());
      return point;
    }
  }
  return std::nullopt;
}

Vec2 Monkey::AwaitTarget() {
  // 1200 frames of 0.1 seconds make two minutes of game time.
  for (int frame = 0; frame < kFramesOfPatience; ++frame) {
    if (const auto point = FindTarget()) return *point;
    Engine::Get().Frame(kLongFrame);
  }
  throw std::runtime_error("nothing can be pressed after " + lastTarget);
}

void Monkey::NoteScreen(const NodeList& nodes) {
  // Stores the new list while comparing it with the old; a node added, gone or reordered restarts
  // the count.
  if (nodes != std::exchange(lastScreen, nodes)) inputsOnThisScreen = 0;
  if (inputsOnThisScreen > kInputsOfPatience) throw std::runtime_error("no way on from " + lastTarget);
}

void Monkey::Drag(Vec2 from) {
  // Searching for the far end also replaces lastTarget, which may then name where the drag was
  // headed.
  const Vec2 to = dice.OneIn(2) ? AnyPoint() : FindTarget().value_or(from);
  TheInput().Down(from);
  TheInput().Move(Mix(from, to, 0.5f));
  // A frame at the halfway point lets the game handle the drag before it ends.
  pilot.Frame();
  TheInput().Move(to);
  dice.OneIn(20) ? TheInput().Cancel() : TheInput().Up(to);
}

void Monkey::Meddle(Vec2 at) {
  switch (dice.Below(6)) {
    case 0:
      return Clock::Advance(dice.Among(kClockJumps));
    case 1:
      return TheInput().Key(dice.Among(kKeys));
    case 2:
      return TheInput().Type(dice.Among(kTexts));
    case 3:
      return TheInput().Wheel(at, dice.Fraction() * 40 - 20);
    case 4:
      Engine::Get().SetPaused(true);
      return Engine::Get().SetPaused(false);
    default:
      return Tap(AnyPoint());
  }
}

}  // namespace vm
