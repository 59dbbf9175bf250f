#pragma once

#include "engine/Component.h"

namespace vm {

/// A one-time gift of tickets, on offer from New Year's Day 2026.
class NewYear2026Reward : public Component {
 public:
  void OnReceiveButton();
  void OnCloseReceivedPanel() { receivedPanel.SetActive(false); }
  static bool CanReceiveReward();
  OPERATIONS(Component, OnReceiveButton, OnCloseReceivedPanel, CanReceiveReward);

 private:
  void Start() override { receiveButton->SetActive(CanReceiveReward()); }

  Far<> receiveButton = FarRef("receiveButton");
  Node& receivedPanel = Ref("receivedPanel");
};

}  // namespace vm
