/*
 * Declares the window of the daily missions. A mission is known by its index from 0 to 3, and that
 * index runs through the rows, the buttons, the clear marks and the reward table alike.
 */
#pragma once

#include "engine/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/ui/HomeShell.h"

namespace vm {

/// Four small missions that start over every day.
class DailyMissionWindow : public Component, public HomePart {
 public:
  void Init(HomeShell& owner) override;
  void Open();
  void Close();
  void OnMissionButtonClicked(int index);
  void OpenRewardDialog(int index);
  void CloseRewardDialog();
  void OnNewDay();
  void RefreshUI();
  void CheckNotification();
  // Static because it reads nothing but Data, which lets the helpers in the source file call it
  // without a window.
  static bool CheckMissionCondition(int index);
  OPERATIONS(Component, Open, Close, OnMissionButtonClicked, OpenRewardDialog, CloseRewardDialog, OnNewDay,
             RefreshUI, CheckNotification, CheckMissionCondition);

 private:
  NodeList missionRows = Refs("missionRows");
  // Needs at least four entries in mission order, since Init binds button i to mission i.
  std::vector<Button*> missionButtons = Refs<Button>("missionButtons");
  NodeList missionClearMarks = Refs("missionClearMarks");
  Far<> DairyPotti = FarRef("DairyPotti");
  Text& mission2ProgressText = Ref<Text>("mission2ProgressText");
  Node& rewardDialogPanel = Ref("rewardDialogPanel");
  Image& rewardDialogImage = Ref<Image>("rewardDialogImage");
};

}  // namespace vm
