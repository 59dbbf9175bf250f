#pragma once

#include "support/Player.h"

namespace vm {

/// Plays well: it tries every way of placing, composing and breaking its hand, and drags the best onto the
/// board. It sees only what a player sees.
class ReferencePlayer : public Player {
 public:
  using Player::Player;

 private:
  void LayCards() override;
};

}  // namespace vm
