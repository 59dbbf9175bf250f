/*
 * Runs the smithy window around the stage that the list has selected. Before opening, it moves to
 * a stage that has a forge; on opening, it settles recorded clears and then redraws the panels.
 * Each stage shown brings its own target, card, buttons and countdown, and a level press leads
 * either to the timed forge or to a dialog that costs an iron token.
 */
#include "game/events/blacksmith/BlackSmith.h"

#include "game/define/Definitions.h"
#include "game/state/Data.h"
#include "game/ui/Card.h"
#include "game/ui/StatusBar.h"
#include "platform/Format.h"
#include "platform/Prefs.h"

namespace vm {

void BlackSmith::OnInit(HomeShell&) {
  TryRecoverLuminaDagger();
  Data::instance->LoadBlacksmithAdSkipStatus();
  CheckStoryProgress();
  WantFrames();
}

void BlackSmith::BeforeOpen() {
  for (int stage = 0; stage < List().Count(); ++stage) {
    // A finished forge still exists until it is claimed, so it is picked too. The lowest stage
    // wins.
    if (TimedForge{stage}.Exists()) return ChangeSelectedStage(stage);
  }
}

void BlackSmith::OnOpen() {
  UpdateIronTokenText();
  // Comes before the refresh, since it can change levels and meters.
  GiveRewardForStage();
  for (BlackSmithWeaponPanel* panel : weaponPanels) panel->Refresh();
  CheckStoryProgress();
}

void BlackSmith::OnStageShown() {
  ShowOnly(enhanceTargetList, List().Selection());
  UpdateStageButtons();
  UpdatePottiVisibility();
  if (node.Active()) ShowWeaponCard();
  Forge().Exists() ? OpenCooltimePanel() : CloseCooltimePanel();
}

void BlackSmith::ShowWeaponCard() {
  Node& slot = *cardSlots.at(List().Selection());
  slot.DestroyChildren();
  Card::Create(slot, Definitions::Get().Card(Weapons()[List().Selection()].CardSerial()));
}

void BlackSmith::Update() {
  if (cooltimePanel.Active()) UpdateCooltimeTimer();
}

bool BlackSmith::TakeLevelPress(StageLevel level) {
  if (IsForgeLevel(level)) {
    OnForgeStageClicked(List().Selection());
  } else if (Data::instance->playerIronToken < ironTokenCost) {
    // Only the balance is checked here; nothing is taken, and the cost is handed to the dialog.
    OpenNotEnoughTokenPanel();
  } else {
    List().OpenDialog(level, ironTokenCost);
  }
  return true;
}

void BlackSmith::ChangeSelectedStage(int stageID) {
  if (stageID < 0 || stageID >= List().Count()) return;
  Data::instance->nowBlackSmithStageID = stageID;
  List().Select(stageID);
}

void BlackSmith::CheckStoryProgress() {
  // Each gift drives two buttons: once the first is held, button1 shows and button2 hides. The
  // second does the same for button3 and button4.
  for (size_t i = 0; const char* gift : {"2_7story", "NightMareOpen"}) {
    storyButtons[i++]->SetActive(Prefs::HasKey(gift));
    storyButtons[i++]->SetActive(!Prefs::HasKey(gift));
  }
}

void BlackSmith::SetTargetsActive(int index, bool active) {
  for (int i = 0; i < std::ssize(enhanceTargetList); ++i) {
    if (index == -1 || index == i) enhanceTargetList[i]->SetActive(active);
  }
}

void BlackSmith::ShowHowTo(int page) {
  ShowOnly(howToPrefabs, page);
  // With 3 pages, going on from page 2 asks for 3, so the index falls back to 0, as it does for
  // CloseHowTo's -1.
  currentHowToIndex = page >= 0 && page < std::ssize(howToPrefabs) ? page : 0;
}

void BlackSmith::UpdateIronTokenText() { ironTokenText.SetText(Grouped(Data::instance->playerIronToken)); }

void BlackSmith::OnChangePlayerEXP() { StatusBar::Instance().UpdateExpText(); }

void BlackSmith::Reward(const LooseReward& reward) {
  if (reward.operation == "GetPrGem1") {
    PlayLevelUpParticle();
    PlayRewardFanfare();
  } else {
    reward.Pay();
  }
  UpdateIronTokenText();
}

}  // namespace vm
