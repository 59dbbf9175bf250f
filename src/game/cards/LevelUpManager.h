/*
 * Declares the evolution panel and its card buttons. The manager finds its buttons by number,
 * fills them through Initialize and handles their clicks itself, while a button only draws its
 * card and its lock. Several lists run parallel to the recipe table, so a new recipe needs an
 * entry at the same place in each of them and two more numbered buttons.
 */
#pragma once

#include <array>
#include <map>

#include "engine/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/Text.h"
#include "game/cards/Evolution.h"
#include "game/ui/HomeShell.h"

namespace vm {

/// One card of the evolution panel, under a lock until a copy is owned.
class LevelUpButton : public Component {
 public:
  // Sets the card and must come before the other two, which both look up the stored serial.
  void Initialize(int serial);
  void UpdateButtonState();
  // Shows the button only if HasCard finds a copy, unlike UpdateButtonState, which leaves it
  // visible under the lock.
  void ChengeButtonState();
  OPERATIONS(Component, UpdateButtonState, ChengeButtonState);

  Button& button = Ref<Button>("button");

 private:
  Node& cardSlot = Ref("cardSlot");
  Node& lockImage = Ref("lockImage");
  Node& LevelBgImage = Ref("LevelBgImage");
  Node& ForceBgImage = Ref("ForceBgImage");
  // Zero until the first Initialize, so that any real serial counts as a change and gets drawn.
  int cardId = 0;
};

/// The evolution panel. Each recipe has a dialog and a result picture, filled from the table when shown.
class LevelUpManager : public Component, public HomePart {
 public:
  LevelUpManager();

  // Records whether an evolution can be paid for now; the panel itself is left as it is.
  void Init(HomeShell& owner) override;
  void OpenPanel();
  void ClosePanel() { panel.SetActive(false); }
  void ShowScrollView1() { ShowTab(0); }
  void ShowScrollView2() { ShowTab(1); }
  void CheckButtons();
  void OpenDialogForCard(int CardId);
  void OpenDialog(int index);
  void CloseDialog(int index);
  // Works from the card chosen last, so a dialog opened for another row has to be closed by its
  // index.
  void CloseCurrentDialog() { CloseDialog(GetDialogIndexForCard(currentCardId)); }
  void SetActiveChangeButton(bool active);
  void OnChangeLevelUpButtonPressed();
  void CloseResultPanel();
  void notEnoughDialogClose() { AtentionPanel.SetActive(false); }
  void OpenStoryPanel() { storyPanel.SetActive(true); }
  void CloseStoryPanel() { storyPanel.SetActive(false); }
  static int GetDialogIndexForCard(int CardId);
  OPERATIONS(Component, CloseCurrentDialog, SetActiveChangeButton, OpenPanel, ClosePanel, ShowScrollView1,
             ShowScrollView2, CheckButtons, OpenDialogForCard, OpenDialog, CloseDialog,
             OnChangeLevelUpButtonPressed, CloseResultPanel, notEnoughDialogClose, OpenStoryPanel,
             CloseStoryPanel, GetDialogIndexForCard);

 private:
  void ShowTab(int tab);
  void DisplayRequirements(const Requirement& recipe, int index);
  void ShowResultPanel(const Requirement& recipe);

  Node& panel = Ref("panel");
  // Paired by position with the tabs below: ShowTab uses one index for both.
  NodeList scrollViews{&Ref("scrollView1"), &Ref("scrollView2")};
  NodeList tabs{&Ref("manaTab"), &Ref("summonTab")};
  std::map<int, LevelUpButton*> buttons;  // By the number in their names.
  // One for each recipe, in the order of the table, as are the three text lists and the result
  // pictures below.
  NodeList dialogs = Refs("dialogs");
  NodeList changeLevelUpButtons = Refs("changeLevelUpButtons");
  std::vector<Text*> expTexts = Refs<Text>("expTexts");
  std::vector<Text*> materialTexts = Refs<Text>("materialTexts");
  std::vector<Text*> secondMaterialTexts = Refs<Text>("secondMaterialTexts");
  Node& storyPanel = Ref("storyPanel");
  Node& AtentionPanel = Ref("AtentionPanel");
  Node& resultPanel = Ref("resultPanel");
  NodeList resultImages = Refs("resultImages");
  std::array<Particles*, 2> effects{&Ref<Particles>("levelup1"), &Ref<Particles>("levelup2")};
  // The base card of the chosen recipe, or 0 before the first choice. It outlives the dialog, and
  // confirming reads the recipe from it.
  int currentCardId = 0;
};

}  // namespace vm
