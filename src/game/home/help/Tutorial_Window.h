/*
 * Declares the tutorial window, which keeps two independent positions: one in the numbered panels
 * and one in the image carousel of the news board. Both wrap round at their ends. Init hides the
 * window and restores stored settings, while Start connects the tabs and draws the first state.
 * Named openers come partly from the methods here and partly from the table that AddOpeners
 * registers.
 */
#pragma once

#include "engine/Component.h"
#include "engine/widgets/Toggle.h"
#include "game/ui/HomeShell.h"

namespace vm {

/// Numbered panels that explain the game, one at a time. One of them is the news board.
class Tutorial_Window : public Component, public HomePart {
 public:
  static constexpr float WindowAnimTime = 0.2f;

  /// Adds the table of named openers to the type's operations. A name's number is not always its panel's.
  static void AddOpeners(ComponentType& type);

  void Init(HomeShell& owner) override;
  void OpenWindow();
  void AnimOpenWindow();
  void CloseWindow();
  // Opens without animation and wraps the index, so a number beyond the last panel still shows
  // one.
  void OpenPanel(int index);
  // Leaves currentPanelIndex alone, so a panel shown this way is not the one that Step will hide.
  void ShowPanel(int index) { SetPanelActive(index, true); }
  void HidePanel(int index) { SetPanelActive(index, false); }
  // Index -1 matches no panel.
  void HideAllPanels() { ShowOnly(tutorialPanels, -1); }
  void ShowNextPanel() { Step(1); }
  void ShowPreviousPanel() { Step(-1); }
  void EnableSkipButton();
  void DisableSkipButton() { skipButton.SetActive(false); }

  // Names count from 1 here, but panels from 0.
  void OpenWindowForIndex1() { OpenPanel(0); }
  void OpenWindowForIndex20();
  void OpenWindowForIndex24();
  void OpenWindowForIndex31();
  void CheckMark();
  void CheckClear();
  void ShowStarHelp();
  void SaveToggleState();

  // The news board.
  void OnToggleEventChanged(bool isOn);
  // The three tabs share one handler, since OnToggleChanged reads the state of each tab itself.
  void OnToggleInfoChanged(bool isOn) { OnToggleEventChanged(isOn); }
  void OnToggleTipsChanged(bool isOn) { OnToggleEventChanged(isOn); }
  void OnToggleChanged();
  void UpdateEventSubPanel();
  void OnLeftButtonClicked() { TurnCarousel(-1); }
  void OnRightButtonClicked() { TurnCarousel(1); }
  void UpdatePanels() { ShowOnly(imagePanels, currentIndex); }

  OPERATIONS(Component, OpenWindow, AnimOpenWindow, CloseWindow, OpenPanel, ShowPanel, HidePanel,
             HideAllPanels, ShowNextPanel, ShowPreviousPanel, EnableSkipButton, DisableSkipButton,
             OpenWindowForIndex1, OpenWindowForIndex20, OpenWindowForIndex24, OpenWindowForIndex31, CheckMark,
             CheckClear, ShowStarHelp, SaveToggleState, OnToggleEventChanged, OnToggleInfoChanged,
             OnToggleTipsChanged, OnToggleChanged, UpdateEventSubPanel, OnLeftButtonClicked,
             OnRightButtonClicked, UpdatePanels);

 private:
  void Start() override;
  void TurnTo(int index);
  void Step(int by);
  void SetPanelActive(int index, bool active);
  void TurnCarousel(int by);

  Node& windowRectTransform = Ref("windowRectTransform");
  NodeList tutorialPanels = Refs("tutorialPanels");
  Button& skipButton = Ref<Button>("skipButton");
  Node& closeButton = Ref("closeButton");
  Node& nextButton = Ref("nextButton");
  Node& toggleGroup = Ref("toggleGroup");
  Toggle& toggleEvent = Ref<Toggle>("toggleEvent");
  Toggle& toggleTips = Ref<Toggle>("toggleTips");
  Toggle& toggleInfo = Ref<Toggle>("toggleInfo");
  Node& eventPanel = Ref("eventPanel");
  Node& infoPanel = Ref("infoPanel");
  Node& TipsPanel = Ref("TipsPanel");
  NodeList eventVariants = Refs("eventVariants");  // With the mine open, and before that.
  NodeList imagePanels = Refs("imagePanels");
  Button& leftButton = Ref<Button>("leftButton");
  Button& rightButton = Ref<Button>("rightButton");
  Toggle& newsToggle = Ref<Toggle>("newsToggle");
  // Kept so that opening or closing the window can stop an animation still under way.
  Tween windowTween;
  // The panel on view, as set by TurnTo and Step.
  int currentPanelIndex = 0;
  // The carousel's place in imagePanels, unrelated to currentPanelIndex.
  int currentIndex = 0;
};

}  // namespace vm
