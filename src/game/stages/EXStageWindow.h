/*
 * Shows an EX hub whose visible parts are looked up by name while the component is being built.
 * The challenge, job and score panels each have an open and a close method, and all six funnel
 * into one static helper, so showing a panel needs no state of the window's own.
 */
#pragma once

#include "engine/Component.h"
#include "engine/widgets/Button.h"
#include "game/define/StageType.h"
#include "game/ui/HomeShell.h"

namespace vm {

class Text;

/// The EX hub: the lessons, and the challenge, job and score stages behind their locks.
class EXStageWindow : public Component, public HomePart {
 public:
  EXStageWindow();

  void Init(HomeShell& owner) override;
  void Open();
  // Switches off exStageWindow alone; the three stage panels are not closed by this call.
  void Close() { exStageWindow.SetActive(false); }
  void UpdateClearCounts();
  static int CountClearedStages(StageType stageType, int maxStageID);
  void ToggleButton();
  void CheckJob();
  // Scores have no check of their own: this runs the whole of CheckJob, so a change there reaches
  // callers of both.
  void CheckScore() { CheckJob(); }
  void ChallengeOpen() { ShowPanel(challengeStagePanel, true); }
  void ChallengeClose() { ShowPanel(challengeStagePanel, false); }
  void JobStageOpen() { ShowPanel(jobStagePanel, true); }
  void JobStageClose() { ShowPanel(jobStagePanel, false); }
  void ScoreStageOpen() { ShowPanel(scoreStagePanel, true); }
  void ScoreStageClose() { ShowPanel(scoreStagePanel, false); }
  OPERATIONS(Component, Open, Close, UpdateClearCounts, CountClearedStages, ToggleButton, CheckJob,
             CheckScore, ChallengeOpen, ChallengeClose, JobStageOpen, JobStageClose, ScoreStageOpen,
             ScoreStageClose);

 private:
  static void ShowPanel(Node& panel, bool shown);

  Link<HomeShell> titleManager = Linked<HomeShell>("titleManager");
  Button& challengeLock = Ref<Button>("challengeLock");
  Button& jobDunLock = Ref<Button>("jobDunLock");
  Button& scoreLock = Ref<Button>("scoreLock");
  Node& exStageWindow = Ref("exStageWindow");
  Node& challengeButton = Ref("challengeButton");
  Node& jobDunButton = Ref("jobDunButton");
  Node& scoreButton = Ref("scoreButton");
  Node& challengeStagePanel = Ref("challengeStagePanel");
  Node& jobStagePanel = Ref("jobStagePanel");
  Node& scoreStagePanel = Ref("scoreStagePanel");
  Node& NewPochi = Ref("NewPochi");
  // Plain pointers: the vector starts empty and destroys none of the texts it comes to hold.
  std::vector<Text*> clearTexts;  // By the rows of the counters' table.
};

}  // namespace vm
