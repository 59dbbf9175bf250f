#pragma once

#include "engine/widgets/Text.h"
#include "game/ui/Gift.h"
#include "game/ui/StageList.h"

namespace vm {

/// The eclipse ruins show the turn on which each hall was cleared.
class NemesisRecords : public StageMechanic {
 public:
  void UpdateAllTurnTexts();
  void HowTo() {}
  OPERATIONS(StageMechanic, UpdateAllTurnTexts, HowTo);

 private:
  void OnStageShown() override { UpdateAllTurnTexts(); }

  /// Two a stage: one in the table of records, one on its picture.
  std::vector<Text*> turnTexts{&Ref<Text>("turnTextA"), &Ref<Text>("turnTextB"), &Ref<Text>("turnTextC"),
                               &Ref<Text>("turnTextD"), &Ref<Text>("turnTextE"), &Ref<Text>("turnTextF")};
  NodeList recordBadges = Refs("recordBadges");
};

/// The mochi pounding pays once for each score that the best result has reached.
class NewYearScore : public StageMechanic {
 public:
  static int CalculateTotalScore();
  void UpdateAllTurnTexts();
  void OpenNewScore();
  void CloseNewScore() { newScoreObject.SetActive(false); }
  void UpdateRewardUI();
  void OnRewardButtonClicked() { ClaimAllRewards(); }
  void ClaimAllRewards();
  void CloseResultPanel() { resultPanel.SetActive(false); }
  void OpenRewardListWindow();
  void CloseRewardListWindow() { rewardListWindow.SetActive(false); }
  void HowTo() {}
  OPERATIONS(StageMechanic, CalculateTotalScore, UpdateAllTurnTexts, OpenNewScore, CloseNewScore,
             UpdateRewardUI, OnRewardButtonClicked, ClaimAllRewards, CloseResultPanel, OpenRewardListWindow,
             CloseRewardListWindow, HowTo);

 private:
  void OnOpen() override;
  void OnStageShown() override { UpdateAllTurnTexts(); }

  Text& turnTextA = Ref<Text>("turnTextA");
  Text& turnTextB = Ref<Text>("turnTextB");
  Node& newScoreObject = Ref("newScoreObject");
  Image& rewardIconImage = Ref<Image>("rewardIconImage");
  Node& rewardButton = Ref("rewardButton");
  Node& rewardListWindow = Ref("rewardListWindow");
  NodeList rewardListItems = Refs("rewardListItems");
  Node& resultPanel = Ref("resultPanel");
  Text& resultText = Ref<Text>("resultText");
};

}  // namespace vm
