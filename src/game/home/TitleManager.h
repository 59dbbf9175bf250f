/*
 * Declares the controller that ties the home scene together. InitWindows hands it to the home
 * parts as a HomeShell, through which they can reach the shared fade and back panel, and requests
 * for a stage list or a window arrive through Receive. Work that spans frames is written as a
 * Routine and started with Run, so the method that starts it returns early. The scene's nodes are
 * bound as references while the object is built, and the handlers mostly switch those nodes on and
 * off.
 */
#pragma once

#include "engine/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/cards/EachJobUI.h"
#include "game/home/DialogWindow.h"
#include "game/home/help/Tutorial_Window.h"
#include "game/home/story/StoryManager.h"
#include "game/ui/HomeRequest.h"
#include "game/ui/HomeShell.h"

namespace vm {

/// The controller of the home scene: its start sequence, the title panel, and what every window shares.
class TitleManager : public Component, public HomeShell, public HomeReturn {
 public:
  // Adds links for the entries of HomeWindows that have no field declared below.
  TitleManager();

  // Starting, returning and the small handlers: TitleManager.cpp.
  void OnStartButtonClicked();
  // Static, so it needs no controller, but Data::instance has to exist.
  static void ResetAllStageIDs();
  void Receive(HomeRequest request) override;
  // Mutes sound effects while the list opens and turns them on again a frame after the stage ids
  // are reset.
  Routine ShowStageSelectDialogAsync();
  // Expects the number of a window under the NextWindow preference and uses it up; without that
  // key it just hides the title panel.
  Routine CheckOpenWindowAsync();
  // Puts the black panel up at once and lets it fade, so the scene can be changed beneath it right
  // after the call.
  void StartFade() override;
  void SetWindowBackPanelActive(bool mode) override { windowBackObject.SetActive(mode); }
  Node& TitlePanel() { return titleBGObject; }
  // Switched on by the first start sequence, and off by the start button or by a request for the
  // next window.
  void SetTitlePanelActive(bool mode) { titleBGObject.SetActive(mode); }
  void SkinPack();
  // Called when the skin pack is opened, and again by FinishStart on loads that find the
  // SkinPackInfo key.
  void HideButton() { buttonParent.SetActive(false); }
  void XAccount();
  void OpenX_URL();
  void OpenURL();
  void ShowPermissionPanel() { attPermissionPanel.SetActive(true); }
  void HidePermissionPanel() { attPermissionPanel.SetActive(false); }
  void secretReceive() { receivePanel.SetActive(true); }
  void secretClose() { receivePanel.SetActive(false); }
  static void PushBanner();
  static void MenuPochi();

  // Gates and badges: HomeBadges.cpp.
  void ToggleEvent();
  void TogglePotti();
  void ToggleMainLock();
  void CheckJob();
  void UpdateCoinGachaNotice();
  void OnMark() override;

  // ProgressPrompts.cpp.
  void ToggleDialogFlags();
  void ToggleCloseStory();
  void FirstLevelup();

  // JobCarousel.cpp.
  void RefleshUnlockJobsList();
  void ShowJobs();
  void JobChangeButton_Prev() { StepJob(-1); }
  void JobChangeButton_Next() { StepJob(1); }
  void OpenJobChangePanel();
  void CloseJobChangePanel();

  // Lists the methods that can be called by name through the type's operations; a new handler has
  // to be added here to be reachable that way.
  OPERATIONS(Component, OnStartButtonClicked, ResetAllStageIDs, ShowStageSelectDialogAsync,
             CheckOpenWindowAsync, StartFade, SetWindowBackPanelActive, SetTitlePanelActive, SkinPack,
             HideButton, XAccount, OpenX_URL, OpenURL, ShowPermissionPanel, HidePermissionPanel,
             secretReceive, secretClose, PushBanner, MenuPochi, ToggleEvent, TogglePotti, ToggleMainLock,
             CheckJob, UpdateCoinGachaNotice, OnMark, ToggleDialogFlags, ToggleCloseStory, FirstLevelup,
             RefleshUnlockJobsList, ShowJobs, JobChangeButton_Prev, JobChangeButton_Next, OpenJobChangePanel,
             CloseJobChangePanel);

 private:
  // Returns while the sequence is still under way, so other methods can run before FinishStart
  // has.
  void Start() override { Run(StartSequence()); }
  Routine StartSequence();
  void InitWindows();
  void FinishStart();
  // Finds the window by its type name and does nothing if there is none.
  static void Open(std::string_view windowType);
  void StepJob(int by);
  void SetJobPanelOpen(bool open);
  void ShowHero();

  // The string is the field name that the constructor compares with HomeWindow::field, so the two
  // have to stay equal.
  Link<Tutorial_Window> tutorialWindow = Linked<Tutorial_Window>("tutorialWindow");
  Link<DialogWindow> dialogWindow = Linked<DialogWindow>("dialogWindow");
  Link<StoryManager> story_Panel = Linked<StoryManager>("story_Panel");

  Node& windowBackObject = Ref("windowBackObject");
  Node& titleBGObject = Ref("titleBGObject");
  // Covers the scene from the start of StartSequence to the end of FinishStart, and again during
  // StartFade.
  Node& blackPanel = Ref("blackPanel");
  // A fade leaves its alpha at 0, which is why StartFade sets it back to 1 first.
  Node& canvasGroup = Ref("canvasGroup");
  Node& attPermissionPanel = Ref("attPermissionPanel");
  Node& receivePanel = Ref("receivePanel");
  // FinishStart shows it if the DebugFlag preference is 1.
  Node& debugFlagIndicator = Ref("debugFlagIndicator");

  // Entries, and the locks that lie over them.
  Node& buttonParent = Ref("buttonParent");
  Node& cardBoxEntry = Ref("cardBoxEntry");
  Node& ForgeButton = Ref("ForgeButton");
  Node& DayMisson = Ref("DayMisson");
  Node& eventButton = Ref("eventButton");
  Node& eventLock = Ref("eventLock");
  Node& challengeButton = Ref("challengeButton");
  Node& challengLock = Ref("challengLock");
  Button& ShopButton = Ref<Button>("ShopButton");
  Node& ShopLockButton = Ref("ShopLockButton");
  Node& GoldLockButton = Ref("GoldLockButton");
  Node& MainLock = Ref("MainLock");

  // Badges and captions.
  Node& XIcon = Ref("XIcon");
  Node& adCardPackIcon = Ref("adCardPackIcon");
  Node& coinGachaNoticeIcon = Ref("coinGachaNoticeIcon");
  Node& pochMark = Ref("pochMark");
  Node& beginnerIcon = Ref("beginnerIcon");
  Node& eventObject = Ref("eventObject");
  Node& eventIcon = Ref("eventIcon");
  Node& ShopIcon = Ref("ShopIcon");
  Node& PottiDeck = Ref("PottiDeck");
  Node& JobPochi = Ref("JobPochi");
  Node& LessonText = Ref("LessonText");
  Node& MainQuestText = Ref("MainQuestText");
  Node& afterQuestText = Ref("afterQuestText");

  Node& HomeButton = Ref("HomeButton");
  Node& JobChangePanel = Ref("JobChangePanel");
  Node& JobSkillWindow = Ref("JobSkillWindow");
  Image& heroImage = Ref<Image>("heroImage");
  Text& heroNameText = Ref<Text>("heroNameText");
  Text& heroSkillText = Ref<Text>("heroSkillText");
  /// The previous, the current and the next job.
  std::vector<EachJobUI*> eachJobUIs = Refs<EachJobUI>("eachJobUIs");
  int currentJob = 0;

  // Both pages are read once, at construction, so a later change of the settings does not reach
  // this object.
  std::string socialPage = Settings().Required("social-page");
  std::string privacyPage = Settings().Required("privacy-page");
};

}  // namespace vm
