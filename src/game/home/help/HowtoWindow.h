#pragma once

#include "engine/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace vm {

/// Seven topics on how to play, each of which pays a ticket once.
class HowtoWindow : public Component {
 public:
  void OpenHowTo() { howToWindow->node.SetActive(true); }
  void CloseHowTo();
  void CloseWindow() { node.SetActive(false); }
  void OpenDialog(const std::string& buttonText, const std::string& dialogContent);
  void CloseDialog();
  void ButtonClicked(int buttonIndex);
  /// Replaces the detail panel that is open, if one is.
  void OpenDetailPanel(int panelIndex);
  void CloseDetailPanel();
  void MenuPochi();
  void UpdateButtonStates();
  void RewardButtonClicked(int howToId);
  /// Pays on every call, so no control is bound to it.
  void OpenRewardPanel();
  void CloseRewardPanel() { rewardPanel.SetActive(false); }
  static bool CanUnlock(int id);
  OPERATIONS(Component, OpenHowTo, CloseHowTo, CloseWindow, OpenDialog, CloseDialog, ButtonClicked,
             OpenDetailPanel, CloseDetailPanel, MenuPochi, UpdateButtonStates, RewardButtonClicked,
             OpenRewardPanel, CloseRewardPanel, CanUnlock);

 private:
  void OnEnable() override;
  void PayTicket();

  Node& dialogPanel = Ref("dialogPanel");
  Text& dialogText = Ref<Text>("dialogText");
  [[maybe_unused]] Button& closeButton = Ref<Button>("closeButton");
  NodeList contentObjects = Refs("contentObjects");
  Link<HowtoWindow> howToWindow = Linked<HowtoWindow>("howToWindow");
  NodeList howToImages = Refs("howToImages");
  NodeList claimedMarks = Refs("claimedMarks");
  Node& rewardPanel = Ref("rewardPanel");
  std::vector<Button*> rewardButtons = Refs<Button>("rewardButtons");
  Handle<Node> currentDetailPanel;
  bool isDialogOpen = false;
};

}  // namespace vm
