/*
 * Draws one level of whichever stage it is handed and emits that level's data when pressed.
 * SetStageData keeps the stage, asks the player's progress whether the level is open and cleared,
 * and leaves sprites, colours and icons to ShowState. It then adds the reason if the button ended
 * up closed.
 */
#include "game/stages/StageButton.h"

#include "game/state/Data.h"
#include "game/state/Milestone.h"
#include "platform/Format.h"

namespace vm {
namespace {

constexpr Color kInkOnGold{0x3d, 0x26, 0x08}, kInkOnBlue{0xf6, 0xf1, 0xe4};

/// -1 for a stage of another family.
int IndexOf(const StageSO& stage, StageType family) {
  // Compares addresses, not contents, so only the very object held in Data is found; a copy would
  // give -1.
  for (int index = 0; const StageSO& each : Data::Stages(family)) {
    if (&each == &stage) return index;
    ++index;
  }
  return -1;
}

std::string WhatOpens(const StageLevelData& level) {
  const ClearStageData& needed = level.RequireClearStage;
  const std::string name = Milestone{needed.StageType, needed.StageId, needed.StageLevel}.Name();
  return name.empty() ? "" : Format(Localized("{0}クリアで解放", "Clear {0}"), name);
}

}  // namespace

StageButton::StageButton(StageType family) : family(family) {
  const auto named = ParseStageLevel(Settings().Required("level"));
  if (!named) Fail("there is no such level");
  level = *named;
  button.onClick.Connect(*this, [this] {
    // Looked up at the press, since both the stage and the level can change after this is
    // connected. Without a stage, or without this level in it, nothing is emitted.
    const StageLevelData* data = _stageData ? _stageData->GetStageLevel(level) : nullptr;
    if (data) OnClickAsObservable.Emit(*data);
  });
}

void StageButton::SetStageData(const StageSO& stageData) {
  _stageData = &stageData;
  const StageLevelData* data = stageData.GetStageLevel(level);
  if (family == StageType::BlackSmith) node.SetActive(data != nullptr);
  stageText.SetText(GetStageLevelText(level));
  stageStaminaText.SetText(data ? Format("{0}", data->requeredStamina) : "-");
  lockText.SetActive(false);
  // A missing level looks locked but gives no reason, as there is no data to name one.
  if (!data) return ShowState(false, false);

  const Data& progress = *Data::instance;
  const int stageID = IndexOf(stageData, family);
  const bool reached = data->IsStageOpen(progress);
  // Stage 0 of the Normal family can be reached and still be closed, which is why the text below
  // tells waiting apart from a missing clear.
  const bool outOfPlays = family == StageType::Normal && stageID == 0 && !progress.IsOpenRewardStage();
  ShowState(reached && !outOfPlays, progress.IsClearStage(stageID, level, family));
  if (button.interactable) return;
  lockText.SetActive(true);
  lockText.SetText(reached ? Localized("時間がたつと再び挑めます", "Opens again in a while")
                           : WhatOpens(*data));
}

void StageButton::ShowState(bool open, bool cleared) {
  // A closed level that was cleared before is not new, yet it still shows ClearIcon beside the
  // lock.
  const bool isNew = open && !cleared;
  button.interactable = open;
  button.SetSprite(isNew ? "button-gold" : "button");
  stageText.color = isNew ? kInkOnGold : kInkOnBlue;
  stageIcon.SetSprite(isNew ? "crossed-swords:umber" : "laurels:gold");
  stageIcon.SetActive(open);
  lockIcon.SetActive(!open);
  ClearIcon.SetActive(cleared);
  if (PottiIcon) PottiIcon->SetActive(isNew);
}

}  // namespace vm
