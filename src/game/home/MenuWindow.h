/*
 * Declares the menu window and its panels. Most panels open and close through Show and Hide, which
 * add a sound, while the staff roll and the special present switch silently. The chapter buttons
 * are brought up to date at each opening of the menu, the notification switches at each opening of
 * the sound panel.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "game/ui/Window.h"

namespace vm {

/// The menu: volumes, notification switches, the credits, and the story chapters to read again.
class MenuWindow : public Window {
 public:
  // Because the window fades out, ShareHomeScreen has to wait before it takes its picture.
  MenuWindow() : Window(kFadingWindow) {}

  void UpdateStageButtons();
  void InitNotificationToggles();
  void ShareHomeScreen();
  void OpenSoundPanel();
  void CloseSoundPanel() { Hide(soundPanel); }
  void OpenCreatorPanel() { Show(creatorPanel); }
  void CloseCreatorPanel() { Hide(creatorPanel); }
  void OpenStoryPanel() { Show(storyPanel); }
  void CloseStoryPanel() { Hide(storyPanel); }
  void OpenStaffRollPanel() { staffRollPanel.SetActive(true); }
  void CloseStaffRollPanel() { staffRollPanel.SetActive(false); }
  void OpenspecialPresentPanel();
  void ClosespecialPresentPanel() { specialPresentPanel.SetActive(false); }
  OPERATIONS(Window, OpenspecialPresentPanel, ClosespecialPresentPanel, UpdateStageButtons,
             InitNotificationToggles, ShareHomeScreen, OpenSoundPanel, CloseSoundPanel, OpenCreatorPanel,
             CloseCreatorPanel, OpenStoryPanel, CloseStoryPanel, OpenStaffRollPanel, CloseStaffRollPanel);

 private:
  void OnInit() override;
  // Chapters cleared since the last opening become readable here, without a new OnInit.
  void OnOpen() override { UpdateStageButtons(); }
  // Takes the current setting in isOn. Later choices go to `store`, with true from `on` and false
  // from `off`.
  void BindSwitch(Toggle& on, Toggle& off, bool isOn, void (*store)(bool));
  static void Show(Node& panel);
  static void Hide(Node& panel);

  Node& staffRollPanel = Ref("staffRollPanel");
  Node& soundPanel = Ref("soundPanel");
  Node& creatorPanel = Ref("creatorPanel");
  Node& storyPanel = Ref("storyPanel");
  Node& specialPresentPanel = Ref("specialPresentPanel");
  // The three On toggles pair with the three Off toggles below. Swapping a pair would store the
  // opposite of what was chosen.
  Toggle& toggleGachaAdOn = Ref<Toggle>("toggleGachaAdOn");
  Toggle& toggleBonusStageOn = Ref<Toggle>("toggleBonusStageOn");
  Toggle& toggleBlackSmithOn = Ref<Toggle>("toggleBlackSmithOn");
  Toggle& toggleGachaAdOff = Ref<Toggle>("toggleGachaAdOff");
  Toggle& toggleBonusStageOff = Ref<Toggle>("toggleBonusStageOff");
  Toggle& toggleBlackSmithOff = Ref<Toggle>("toggleBlackSmithOff");
  // In the order of kChapters and at least as many, since they are matched by position.
  std::vector<Button*> stageButtons = Refs<Button>("stageButtons");
  Slider& bgmSlider = Ref<Slider>("bgmSlider");
  Slider& seSlider = Ref<Slider>("seSlider");
};

}  // namespace vm
