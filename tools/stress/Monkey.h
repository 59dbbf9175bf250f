#pragma once

#include "pilot/Pilot.h"
#include "stress/Stress.h"

namespace vm {

/// Handles whatever is on the screen at random. Throws when a screen has no way on.
class Monkey {
 public:
  Monkey(Pilot& pilot, Dice& dice) : pilot(pilot), dice(dice) {}

  /// One input, and a moment for the game to answer it.
  void Act();
  /// The path of the node that it last aimed at.
  const std::string& LastTarget() const { return lastTarget; }

 private:
  Vec2 AnyPoint();
  std::optional<Vec2> FindTarget();
  Vec2 AwaitTarget();
  void Drag(Vec2 from);
  void Meddle(Vec2 at);
  void NoteScreen(const NodeList& nodes);

  Pilot& pilot;
  Dice& dice;
  NodeList lastScreen;  // Only ever compared: its nodes may be gone.
  int inputsOnThisScreen = 0;
  std::string lastTarget;
};

}  // namespace vm
