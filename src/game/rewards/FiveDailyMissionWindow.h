#pragma once

#include "engine/Component.h"
#include "engine/widgets/Toggle.h"
#include "game/ui/HomeShell.h"

namespace vm {

/// Goals for a player's first five days, a panel a day. It pays nothing itself.
class FiveDailyMissionWindow : public Component, public HomePart {
 public:
  void Init(HomeShell& owner) override;
  void Open();
  void Close() { node.SetActive(false); }
  void OnDayToggleChanged(bool isOn, int dayIndex);
  void OnNewDay(int loginDayCount);
  OPERATIONS(Component, Open, Close, OnDayToggleChanged, OnNewDay);

 private:
  [[maybe_unused]] Button& closeButton = Ref<Button>("closeButton");
  std::vector<Toggle*> dayToggles = Refs<Toggle>("dayToggles");
  NodeList dayPanels = Refs("dayPanels");
};

}  // namespace vm
