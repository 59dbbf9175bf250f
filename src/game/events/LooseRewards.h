#pragma once

#include <optional>
#include <span>

#include "engine/Node.h"
#include "game/state/TimeQuestManager.h"
#include "game/ui/Gift.h"

namespace vm {

/// A reward that the errand board and the smithy offer as an operation. It pays at every call, so no control
/// that can be pressed again may be bound to one.
struct LooseReward {
  std::string_view operation;
  int panel;  // Of the errand board.
  std::optional<Gift> gift;
  std::optional<EventQuestType> freesQuest;
  std::optional<int> card;

  void Pay() const;
};

std::span<const LooseReward> LooseRewards();
const LooseReward& LooseRewardNamed(std::string_view operation);

/// The sound of an event's reward, a moment after its panel shows.
void PlayRewardFanfare();
void CloseRewardPanels(const NodeList& panels);

}  // namespace vm
