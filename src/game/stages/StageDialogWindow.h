/*
 * Declares one dialog that serves different families through a StageFamily record and optional
 * nodes. Scenes may leave out the decks, the auto play mark or the conditions panel, and the
 * methods test for them before use. Callers give it the stage number, the token cost and the mode,
 * and the start button later acts on these stored values.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/cards/DeckIconManager.h"
#include "game/define/StageFamily.h"
#include "game/define/StageSO.h"
#include "game/ui/Window.h"

namespace vm {

/// The last step before a battle, in every family: the level's texts, the choice of deck and the start.
class StageDialogWindow : public Window {
 public:
  // The same text as vm::AutoPlay::kKey. The two must stay equal to read one setting.
  static constexpr std::string_view AutoPlayKey = "AutoPlay";

  explicit StageDialogWindow(StageType type);

  // Only stores the number; the texts follow at the next SetStageMode.
  void SetStageData(int stageID) { selectStageID = stageID; }
  void SetStageMode(StageLevel stageLevel);
  // Charged at the start of a BlackSmith stage only, and only if above zero. It stays until it is
  // set again.
  void SetIronTokenCost(int cost) { ironTokenCost = cost; }
  void OnClickDeck(int deckIndex);
  void UpdateDeckUI(int selectedIndex);
  void UpdateDeckMiniIcons();
  void UpdateDeckLockVisuals();
  void CheckAuto();
  void OpenConditionsWindow() { ShowConditions(true); }
  void CloseConditionsWindow() { ShowConditions(false); }
  void StageStartButton(bool isWithTutorial);
  OPERATIONS(Window, SetStageData, SetStageMode, SetIronTokenCost, OnClickDeck, UpdateDeckUI,
             UpdateDeckMiniIcons, UpdateDeckLockVisuals, CheckAuto, OpenConditionsWindow,
             CloseConditionsWindow, StageStartButton);

 private:
  void OnInit() override;
  void OnOpen() override;
  const StageLevelData* CurrentStageLevel() const;
  bool MeetsConditions() const;
  void ShowConditions(bool shown);
  void PayForStart() const;

  // A reference to the record that FamilyOf returns, which must outlive the dialog.
  const StageFamily& family;
  Link<DeckIconSource> deckIconManager = Linked<DeckIconSource>("deckIconManager");
  Text& stageNameText = Ref<Text>("stageNameText");
  Image& stagePicture = Ref<Image>("stagePicture");
  Image& bossImage = Ref<Image>("bossImage");
  Text& stageLevelText = Ref<Text>("stageLevelText");
  Text& stageDetailText = Ref<Text>("stageDetailText");
  Text& stageCountText = Ref<Text>("stageCountText");
  Text& stageDifficultyText = Ref<Text>("stageDifficultyText");
  Node* AutoPlay = OptionalRef("AutoPlay");
  Node* Conditions = OptionalRef("Conditions");
  // A dialog has all of these or none.
  std::vector<DeckMiniIconSlot*> deckMiniIconSlots = Refs<DeckMiniIconSlot>("deckMiniIconSlots");
  Button* deck1Button = OptionalRef<Button>("deck1Button");
  Button* deck2Button = OptionalRef<Button>("deck2Button");
  Node* secondDeckRockImage = OptionalRef("secondDeckRockImage");

  // Until the setters are called, the selection is stage 0 on Easy.
  int selectStageID = 0;
  StageLevel selectStageLevel = StageLevel::Easy;
  int ironTokenCost = 0;
};

}  // namespace vm
