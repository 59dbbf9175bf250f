#pragma once

#include "engine/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "game/state/Milestone.h"

namespace vm {

/// A one-time mission for clearing one stage. Its id is also the key that marks it received.
struct MissionData {
  std::string_view id;
  Milestone clear;
  int rewardTickets;
};

/// The row of one such mission.
class MissionItem : public Component {
 public:
  void Setup(const MissionData& data);
  void ReceiveReward();
  OPERATIONS(Component, ReceiveReward);

  Signal<int> onReceived;  // The tickets paid.

 private:
  Button& receiveButton = Ref<Button>("receiveButton");
  Slider& progressSlider = Ref<Slider>("progressSlider");
  Text& progressText = Ref<Text>("progressText");
  Node& ClearImage = Ref("ClearImage");
  const MissionData* mission = nullptr;
};

/// A reward that can be claimed once and only says so in the log.
class MissionButton : public Component {
 public:
  void ClaimReward();
  OPERATIONS(Component, ClaimReward);

  std::string reward = Settings().String("reward");
  bool IsClaimed = false;
};

}  // namespace vm
