#pragma once

#include "pilot/Pilot.h"

/// The commands of the line protocol that start a battle and tell its state.
namespace vm::BattleCommands {

void Start(Pilot& pilot, const Json& command, Json& answer);
void Duel(Pilot& pilot, const Json& command, Json& answer);
void Describe(Pilot& pilot, const Json& command, Json& answer);

}  // namespace vm::BattleCommands
