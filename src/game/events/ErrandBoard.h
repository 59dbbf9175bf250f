/*
 * Declares the board as a stage mechanic whose public methods are mostly bound to scene controls
 * by name through OPERATIONS. Awake wires the buttons and timers once, and OnOpen then settles
 * rewards and refreshes the texts at each visit.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "game/events/LooseRewards.h"
#include "game/ui/StageList.h"

namespace vm {

/// The caravan inn's board: each time quest that is held is a difficulty to play, or to throw away.
class ErrandBoard : public StageMechanic {
 public:
  void StoryCheck();
  void RefreshRandomButtonsVisibility();
  // Returns -1 for a type that the board doesn't offer.
  static int GetButtonIndexByQuestType(EventQuestType type);
  void GiveRewardForStage();
  // Absent from OPERATIONS because it needs an argument. AddMechanicComponents registers one
  // operation for each loose reward, and each of them calls this.
  void Reward(const LooseReward& reward);
  void ChangeToken() {}
  void CloseAllPanels() { CloseRewardPanels(panelList); }
  void OnWatchVideoForImmediateQuest();
  void UpdateTohoToken();
  void UpdateRemainingCountText();
  void UpdateImmediateQuestImageVisibility();
  void UpdateCooldownText();
  void OpenScoreWindow();
  void CloseScoreWindow();
  void UpdateTokenSlider();
  void HowTo() { howToPanel.SetActive(true); }
  void CloseHowTo() { howToPanel.SetActive(false); }
  OPERATIONS(StageMechanic, StoryCheck, RefreshRandomButtonsVisibility, GetButtonIndexByQuestType,
             GiveRewardForStage, ChangeToken, CloseAllPanels, OnWatchVideoForImmediateQuest, UpdateTohoToken,
             UpdateRemainingCountText, UpdateImmediateQuestImageVisibility, UpdateCooldownText,
             OpenScoreWindow, CloseScoreWindow, UpdateTokenSlider, HowTo, CloseHowTo);

 private:
  void Awake() override;
  void OnOpen() override;
  void ReportDamagedSlots();

  // In the order of the errand table, as are the trash buttons: entry i of both belongs to errand
  // i.
  NodeList randomStageButtons = Refs("randomStageButtons");
  std::vector<Button*> trashButtons = Refs<Button>("trashButtons");
  // Indexed by LooseReward::panel, with entry 10 for a newly added quest. Reordering the scene's
  // list would show rewards on the wrong panels.
  NodeList panelList = Refs("panelList");
  Node& emptyNote = Ref("emptyNote");
  Node& howToPanel = Ref("howToPanel");
  Node& immediateQuestImage = Ref("immediateQuestImage");
  // Can be pressed only while some of the daily quota remains; immediateQuestImage follows the
  // same state.
  Button& adButton = Ref<Button>("adButton");
  Text& remainingCountText = Ref<Text>("remainingCountText");
  Text& cooldownText = Ref<Text>("cooldownText");
  Node& Scorewindow = Ref("Scorewindow");
  Text& tokenText = Ref<Text>("tokenText");
  Slider& tokenSlider = Ref<Slider>("tokenSlider");
};

}  // namespace vm
