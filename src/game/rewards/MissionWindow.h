/*
 * Declares the home screen's window of milestones and achievements. The three panel methods all go
 * through ShowTab with a fixed index, and Update calls Refresh each time it runs, so what the
 * window shows keeps following the game's state while it is open to updates. Its nodes, texts and
 * sliders are bound by name when the window is built, while the tab lists and achievement rows
 * start empty.
 */
#pragma once

#include "game/rewards/Achievements.h"
#include "game/rewards/MissionItem.h"
#include "game/ui/HomeShell.h"

namespace vm {

/// The stage milestones, challenges and achievements, on three tabs.
class MissionWindow : public Component, public HomePart {
 public:
  MissionWindow();

  void Init(HomeShell& owner) override;
  void OpenMisson();
  void CloseMisson();
  // The tab numbers are fixed here: 0 for challenges, 1 for achievements and 2 for events.
  void ShowChallengePanel() { ShowTab(0); }
  void ShowAchievementPanel() { ShowTab(1); }
  void ShowEventPanel() { ShowTab(2); }
  void CalculateCompletedStages();
  void UpdatePottiImage();
  /// Claims a milestone.
  void OnButtonClicked(int index);
  void ReceiveAchievement(const Achievement& achievement);
  void OpenChallengeDialog(int rewardTickets);
  void CloseMissionDialog() { missionDialogPanel.SetActive(false); }
  void CloseDeckDialogPanel();
  void CloseDialogJemPanel() { dialogJemPanel.SetActive(false); }
  OPERATIONS(Component, OpenMisson, CloseMisson, ShowChallengePanel, ShowAchievementPanel, ShowEventPanel,
             CalculateCompletedStages, UpdatePottiImage, OnButtonClicked, OpenChallengeDialog,
             CloseMissionDialog, CloseDeckDialogPanel, CloseDialogJemPanel);

 private:
  // The button and the mark are references, so a row can't exist without them. The slider and the
  // text are pointers and may be null, so test them before use.
  struct AchievementRow {
    Button& button;
    Node& completeMark;
    Slider* slider;
    Text* text;
  };

  void Awake() override;
  // Repeated on every update, so nothing that must happen just once belongs in Refresh.
  void Update() override { Refresh(); }
  void OnKey(std::string_view key);
  void ShowTab(int tab);
  void ShowTicketDialog(std::string_view message, int tickets);
  void Refresh();
  void RefreshMilestones();
  bool CanClaimMilestone(int index) const;

  Far<> pottiImage = FarRef("pottiImage");
  std::vector<float> stageMaxValues = Settings().Numbers("stageMaxValues");
  std::vector<Text*> stageTexts = Refs<Text>("stageTexts");
  NodeList stageObjects = Refs("stageObjects");
  std::vector<Button*> stageButtons = Refs<Button>("stageButtons");
  std::vector<Slider*> stageSliders = Refs<Slider>("stageSliders");
  std::vector<MissionItem*> missionItems = Refs<MissionItem>("missionItems");
  Text& dialogText = Ref<Text>("dialogText");
  Node& missionDialogPanel = Ref("missionDialogPanel");
  Node& deckDialogPanel = Ref("deckDialogPanel");
  Node& dialogJemPanel = Ref("dialogJemPanel");
  NodeList tabPanels, tabOnImages;
  std::vector<AchievementRow> achievementRows;
  int completedStagesCount = 0;
};

}  // namespace vm
