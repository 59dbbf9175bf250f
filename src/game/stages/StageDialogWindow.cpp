/*
 * Shows the chosen level before a battle and starts it. The stage number has to be set before the
 * mode, because SetStageMode draws its texts from both. The start button looks the level up again,
 * checks the family's conditions, records the selection, takes the costs and loads the battle
 * scene. The choice of deck lives in the preferences and is read again at each opening.
 */
#include "game/stages/StageDialogWindow.h"

#include "engine/Engine.h"
#include "game/define/Definitions.h"
#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

constexpr std::string_view kSelectedDeck = "SelectedDeck";
constexpr std::string_view normalSprite = "panel", selectedSprite = "panel-selected";
// Auto play counts as on at exactly this stored value; any other number is off.
constexpr int kAutoPlayOn = 2, kAutoPlayFee = 2;
constexpr int kLargestTrialDeck = 15;

bool IsAutoPlayOn() { return Prefs::GetInt(StageDialogWindow::AutoPlayKey) == kAutoPlayOn; }

}  // namespace

StageDialogWindow::StageDialogWindow(StageType type)
    : Window(FamilyOf(type).dialogStyle), family(FamilyOf(type)) {
  Linked<HomeShell>("titleManager");
  Ref("windowRectTransform");
}

void StageDialogWindow::OnInit() { UpdateDeckUI(Prefs::GetInt(kSelectedDeck)); }

void StageDialogWindow::OnOpen() {
  // Another dialog may have changed the choice since the scene was loaded.
  UpdateDeckUI(Prefs::GetInt(kSelectedDeck));
  UpdateDeckMiniIcons();
  // The first deck button stands for the whole optional group: a dialog without it has no deck
  // icons to load for.
  if (deck1Button && deckIconManager) deckIconManager->LoadData();
  UpdateDeckLockVisuals();
  if (family.type == StageType::Special) CheckAuto();
}

// Null if either the stage or its level is missing, which SetStageMode and StageStartButton both
// take as nothing to do.
const StageLevelData* StageDialogWindow::CurrentStageLevel() const {
  const StageSO* stage = Definitions::Get().FindStage(family.type, selectStageID);
  return stage ? stage->GetStageLevel(selectStageLevel) : nullptr;
}

void StageDialogWindow::SetStageMode(StageLevel stageLevel) {
  selectStageLevel = stageLevel;
  const StageLevelData* level = CurrentStageLevel();
  // The selection has already changed here, but the texts and pictures keep what they showed
  // before.
  if (!level) return;
  // The stage number also serves as a position in the family's list.
  const StageSO& stage = Data::Stages(family.type)[selectStageID];
  const auto& waves = level->appearEnemyTables;
  stageNameText.SetText(stage.Name());
  stagePicture.SetSprite(stage.stagePicture);
  // The boss is the first enemy of the last wave, so with three waves it comes from the third.
  // That wave must hold at least one enemy. A level without waves shows the stage's icon.
  bossImage.SetSprite(waves.empty() ? stage.stageIcon : waves.back().appearEnemys.front()->charaSprite);
  stageDetailText.SetText(level->StageDescription());
  stageDifficultyText.SetText(level->StageDifficulty());
  stageCountText.SetText(Format("{0}", waves.size()));
  stageLevelText.SetText(level->GetStageLevelText());
}

void StageDialogWindow::OnClickDeck(int deckIndex) {
  Prefs::SaveInt(kSelectedDeck, deckIndex);
  UpdateDeckUI(deckIndex);
}

void StageDialogWindow::UpdateDeckUI(int selectedIndex) {
  if (!deck1Button) return;
  // Any index other than 0 marks the second deck.
  deck1Button->SetSprite(selectedIndex == 0 ? selectedSprite : normalSprite);
  deck2Button->SetSprite(selectedIndex == 0 ? normalSprite : selectedSprite);
}

void StageDialogWindow::UpdateDeckMiniIcons() {
  if (!deckIconManager) return;
  for (DeckMiniIconSlot* slot : deckMiniIconSlots)
    slot->UpdateIcon(deckIconManager->GetDeckIconForDeck(slot->DeckIndex()));
}

void StageDialogWindow::UpdateDeckLockVisuals() {
  if (!deck2Button) return;
  deck2Button->interactable = PlayerDeckData::IsSecondDeckUnlocked();
  secondDeckRockImage->SetActive(!deck2Button->interactable);
}

void StageDialogWindow::CheckAuto() {
  if (!AutoPlay) return Log::Warning("AutoPlay が設定されていません。スクリプト名: SPStageDialogWindow");
  AutoPlay->SetActive(IsAutoPlayOn());
}

void StageDialogWindow::ShowConditions(bool shown) {
  if (Conditions) Conditions->SetActive(shown);
}

// A family without a required job skips the deck limit too. Otherwise both must hold: with the
// right job, 15 cards pass and 16 do not.
bool StageDialogWindow::MeetsConditions() const {
  if (family.requiredJob == JobType::None) return true;
  return Data::instance->playerJob == family.requiredJob &&
         PlayerDeckData::GetSelectedDeckCardCount() <= kLargestTrialDeck;
}

void StageDialogWindow::StageStartButton(bool /*isWithTutorial*/) {
  if (!CurrentStageLevel()) return;
  // Stops before anything is recorded or charged, so a refused start costs nothing.
  if (!MeetsConditions()) return OpenConditionsWindow();
  if (family.type == StageType::Beast) Log::Info("Berserker job detected! 特別な処理を実行します");
  Data::instance->SelectStage(family.type, selectStageID, selectStageLevel);
  PayForStart();
  Engine::Get().LoadScene("Battle");
}

// No balance is checked: the fee may take the gems below zero.
void StageDialogWindow::PayForStart() const {
  Data& data = *Data::instance;
  // Not chained to the fees below: with auto play on, this stage uses up a play and takes the fee
  // as well.
  if (family.type == StageType::Normal && selectStageID == 0) data.PlayRewardStage();
  if (family.type == StageType::BlackSmith) {
    // Being in this branch rules out the auto play fee, even when the token cost is zero.
    if (ironTokenCost > 0) data.ChangePlayerIronToken(-ironTokenCost);
  } else if (IsAutoPlayOn()) {
    data.ChangePlayerEXP(-kAutoPlayFee);
  }
}

}  // namespace vm
