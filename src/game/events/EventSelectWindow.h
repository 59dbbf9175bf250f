/*
 * Declares the hub window, which switches between its panels and refreshes its locks and counters.
 * OnInit prepares them once, OnOpen refreshes the counters and covers, and the public methods can
 * be bound to scene controls by name.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/ui/Window.h"

namespace vm {

/// The event hub: two tabs of entries with their locks and clear counters, and the score events.
class EventSelectWindow : public Window {
 public:
  EventSelectWindow();

  void CheckEvent();
  void ShowPermanentPanel();
  void ShowLimitedTimePanel();
  void OpenScoreEventPanel();
  // Goes back to permanentPanel without a sound and without changing the tab sprites.
  void CloseScoreEventPanel() { ShowPanel(permanentPanel); }
  void CheckUnlock();
  void UpdateAllTexts();
  // Ignores an index outside dayTexts.
  void UpdateAllText(int index);
  void CheckOpen();
  OPERATIONS(Window, CheckEvent, ShowPermanentPanel, ShowLimitedTimePanel, OpenScoreEventPanel,
             CloseScoreEventPanel, CheckUnlock, UpdateAllTexts, UpdateAllText, CheckOpen);

 private:
  void OnInit() override;
  void OnOpen() override;
  void ShowPanel(const Node& panel);
  // The order of the arguments matters: the first gets the selected sprite, the second the plain
  // one.
  static void UpdateButtonSprites(Image& activeButton, Image& inactiveButton);

  Node& permanentPanel = Ref("permanentPanel");
  Node& limitedTimePanel = Ref("limitedTimePanel");
  Node& scoreEventPanel = Ref("scoreEventPanel");
  Image& permanentPanelButton = Ref<Image>("permanentPanelButton");
  Image& limitedTimePanelButton = Ref<Image>("limitedTimePanelButton");
  Node& closeButton = Ref("closeButton");
  Node& window = Ref("window");
  Button& LockButton = Ref<Button>("LockButton");
  Node& RobotButton = Ref("RobotButton");
  Node& BeginnerButton = Ref("BeginnerButton");
  Node& ForgeButton = Ref("ForgeButton");
  // Follows BeginnerButton: both show until the beginner stages are done.
  Far<> EventPotti = FarRef("EventPotti");
  // Entry i is lifted by entry i of the lock table, so both must change together.
  std::vector<Button*> lockIcons = Refs<Button>("lockIcons");
  std::vector<Text*> dayTexts = Refs<Text>("dayTexts");
};

}  // namespace vm
