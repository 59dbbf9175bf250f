/*
 * Declares a button for a single level, which is handed a stage to draw and answers a press with a
 * signal carrying that level's data.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/ui/StageList.h"

namespace vm {

/// One difficulty of the stage shown: open, cleared, or locked with the reason why.
class StageButton : public Component, public LevelButton {
 public:
  explicit StageButton(StageType family);

  // Only stores the level; the button is redrawn at the next SetStageData.
  void SetLevel(StageLevel newLevel) override { level = newLevel; }
  void SetStageData(const StageSO& stageData) override;
  OPERATIONS(Component, SetLevel);

  Signal<const StageLevelData&> OnClickAsObservable;

 private:
  void ShowState(bool open, bool cleared);

  StageType family;
  StageLevel level = StageLevel::Easy;
  Button& button = Ref<Button>("button");
  Text& stageText = Ref<Text>("stageText");
  Text& stageStaminaText = Ref<Text>("stageStaminaText");
  Text& lockText = Ref<Text>("lockText");
  Node& lockIcon = Ref("lockIcon");
  Image& stageIcon = Ref<Image>("stageIcon");
  Node& ClearIcon = Ref("ClearIcon");
  Node* PottiIcon = OptionalRef("PottiIcon");
  // Not owned, and null until the first SetStageData. A press reads through it, so the stage must
  // live as long as the button can be pressed.
  const StageSO* _stageData = nullptr;
};

}  // namespace vm
