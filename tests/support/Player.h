#pragma once

#include "pilot/Pilot.h"

namespace vm {

/// Plays a battle by real drags and taps, as a newcomer would: it fills the empty slots and presses Play.
class Player {
 public:
  enum class Outcome { Victory, Defeat };

  explicit Player(Pilot& pilot) : pilot(pilot) {}
  virtual ~Player() = default;

  /// Plays the battle that is running or loading, with its lessons and rewards, until the home scene is back.
  Outcome PlayBattle();
  /// Waits until the player can act or the wave is over, and gives the pilot's `battle` answer.
  Json AwaitTurn();
  void FillSlots();
  /// Drags a card of the `battle` answer onto a path of it.
  void Drag(const Json& card, const Json& to);
  void PressPlay();
  Json State() { return Do({{"do", "battle"}}); }

 protected:
  virtual void LayCards() { FillSlots(); }

 private:
  Json Do(const Json& command);
  bool PressIfThere(std::string_view call);

  Pilot& pilot;
};

}  // namespace vm
