/*
 * Steps through the stages of one family and opens the dialog for a level that is pressed. A
 * change of stage ends in ShowStageDatas, which passes the number to the dialog, redraws the
 * picture, strip and level buttons, and then tells the mechanics. Mechanics are components on the
 * same node that follow the window's opening and closing and may take over a level press.
 */
#include "game/stages/StageSelectWindow.h"

#include <algorithm>

#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/state/Milestone.h"

namespace vm {
namespace {

/// The stages that `GetNextStage` goes through. The campaign's stage 0 is the gold stage.
std::pair<int, int> RoadOf(StageType type) {
  // Both ends are included: stages 1 to 7 for Normal, 0 to 5 for any other family.
  return type == StageType::Normal ? std::pair(1, 7) : std::pair(0, 5);
}

bool HasOpenLevel(const StageSO& stage) {
  return std::ranges::any_of(stage.stageLevels,
                             [](const StageLevelData& level) { return level.IsStageOpen(*Data::instance); });
}

}  // namespace

StageSelectWindow::StageSelectWindow(StageType type)
    : Window(FamilyOf(type).windowStyle), family(FamilyOf(type)) {
  Linked<HomeShell>("titleManager");
  for (const char* name : {"windowRectTransform", "OrderDot", "scrollRectTransform", "horizontalLayoutGroup"})
    OptionalRef(name);
  // FillStrip uses a stage's position as the index of its tile, so a mismatch has to stop here.
  if (std::ssize(stageOrderImages) != Count()) Fail("the strip needs one tile for each stage");
}

int StageSelectWindow::Count() const { return static_cast<int>(Data::Stages(family.type).size()); }

void StageSelectWindow::OnInit() {
  const int played = Data::instance->NowStageID(family.type);
  // A stored number outside the list is ignored: with six stages, 5 resumes and 6 falls back to
  // the start of the road.
  const bool resumes = family.opensOn == OpensOn::LastPlayed && played >= 0 && played < Count();
  selectStageID = resumes ? played : RoadOf(family.type).first;
  FillStrip();
  for (int i = 0; Image * image : stageOrderImages) {
    // Each handler captures its own number by value. The parent of a tile must be a Button, or the
    // cast throws.
    dynamic_cast<Button&>(*image->Parent()).onClick.Connect(*this, [this, stageID = i++] {
      Select(stageID);
      PlaySE(SEName::Slide);
    });
  }
  for (StageButton* button : stageButtons) {
    button->OnClickAsObservable.Connect(
        *this, [this](const StageLevelData& level) { OnLevelPressed(level.stageLevel); });
  }
  for (const auto& component : node.Components()) {
    if (auto* mechanic = dynamic_cast<StageMechanic*>(component.get())) mechanics.push_back(mechanic);
  }
  // Runs before the first ShowStageDatas, so a mechanic is initialised by the time its
  // OnStageShown is called.
  for (StageMechanic* mechanic : mechanics) mechanic->OnInit(*titleManager);
  ShowStageDatas();
}

void StageSelectWindow::FillStrip() {
  for (int i = 0; const StageSO& stage : Data::Stages(family.type)) {
    stageOrderImages[i]->SetSprite(stage.stageIcon);
    // Tiles that the arrows can't reach are hidden: with a range of 6 and eight stages, tiles 6
    // and 7 disappear.
    stageOrderImages[i]->Parent()->SetActive(i < ArrowRange());
    stageLockImages.at(i++)->SetActive(!HasOpenLevel(stage));
  }
}

void StageSelectWindow::MarkStrip() {
  const float dimmed = scrollRect ? 0.3f : 0.5f;
  for (int i = 0; Image * image : stageOrderImages) {
    const bool selected = i++ == selectStageID;
    image->color = selected ? kWhite : Color::Of(dimmed, dimmed, dimmed);
    dynamic_cast<Image&>(*image->Parent()).SetSprite(selected ? "panel-selected" : "well");
  }
  if (scrollRect && node.Active()) scrollRect->ScrollTo(StripDistanceOf(selectStageID));
}

float StageSelectWindow::StripPosition(int stageID, int count) {
  // A lone stage sits at 0, which avoids dividing by zero. Stage 2 of five lies at 2 / 4 = 0.5.
  return count > 1 ? static_cast<float>(stageID) / static_cast<float>(count - 1) : 0;
}

float StageSelectWindow::StripDistanceOf(int stageID) const {
  // Needs a scrollRect; MarkStrip tests for one before calling.
  return scrollRect->Range() * StripPosition(stageID, Count());
}

void StageSelectWindow::Select(int stageID) {
  // The family needs at least one stage, since the upper bound would otherwise be -1, below the
  // lower one.
  selectStageID = std::clamp(stageID, 0, Count() - 1);
  ShowStageDatas();
}

void StageSelectWindow::ShowStageDatas() {
  const StageSO& stage = Data::Stages(family.type)[selectStageID];
  dialog->SetStageData(selectStageID);
  stageNameText.SetText(stage.Name());
  stagePicture.SetSprite(stage.stagePicture);
  if (stageIconImage) stageIconImage->SetSprite(stage.stageIcon);
  MarkStrip();
  for (StageButton* button : stageButtons) button->SetStageData(stage);
  for (StageMechanic* mechanic : mechanics) mechanic->OnStageShown();
}

void StageSelectWindow::LeftScrollButton() {
  // Wraps within the arrows' range, not the whole list: with a range of 6, stage 0 leads to stage
  // 5.
  Select(selectStageID > 0 ? selectStageID - 1 : ArrowRange() - 1);
  PlaySE(SEName::Slide);
}

void StageSelectWindow::RightScrollButton() {
  // The last stage of the range, or a selection beyond it, leads back to stage 0.
  Select(selectStageID + 1 < ArrowRange() ? selectStageID + 1 : 0);
  PlaySE(SEName::Slide);
}

std::pair<int, StageLevel> StageSelectWindow::GetNextStage() const {
  const auto [first, last] = RoadOf(family.type);
  // In the Normal family, with all of Easy cleared and Normal cleared up to stage 3, this returns
  // stage 4 on Normal. VeryHard plays no part.
  for (const StageLevel level : {StageLevel::Easy, StageLevel::Normal, StageLevel::Hard}) {
    for (int stage = first; stage <= last; ++stage) {
      if (!Data::instance->IsClearStage(stage, level, family.type)) return {stage, level};
    }
  }
  // With the whole road cleared, the answer is its last stage on Hard.
  return {last, StageLevel::Hard};
}

int StageSelectWindow::StageToOpenOn() const {
  if (family.opensOn == OpensOn::NextToClear) return GetNextStage().first;
  // The remaining case keeps the current selection, which OnInit may have taken from the last
  // play.
  return family.opensOn == OpensOn::First ? 0 : selectStageID;
}

void StageSelectWindow::CheckOpen() {
  if (!family.needsCampaign || kCampaignDone.Cleared()) OpenWindow();
}

void StageSelectWindow::OpenWindow() {
  for (StageMechanic* mechanic : mechanics) mechanic->BeforeOpen();
  Window::OpenWindow();
}

void StageSelectWindow::OnOpen() {
  // The stage is selected first, so the mechanics' OnOpen below finds it already shown.
  Select(StageToOpenOn());
  if (!family.music.empty()) SoundManager::instance->PlayBGMClip(family.music);
  for (StageMechanic* mechanic : mechanics) mechanic->OnOpen();
}

void StageSelectWindow::OnClose() {
  // Only a family with music of its own replaced the clip in OnOpen, so only then is the home
  // music put back.
  if (!family.music.empty()) PlayBGM(BGMName::Home);
  for (StageMechanic* mechanic : mechanics) mechanic->OnClose();
}

void StageSelectWindow::OnLevelPressed(StageLevel level) {
  const auto takes = [level](StageMechanic* mechanic) { return mechanic->TakeLevelPress(level); };
  // Stops at the first mechanic that takes the press; later ones aren't asked. Their order is that
  // of the node's components.
  if (std::ranges::none_of(mechanics, takes)) OpenDialog(level);
}

void StageSelectWindow::OpenDialog(StageLevel level, int ironTokenCost) {
  // Set at every opening, so an earlier cost doesn't linger when the default of 0 applies.
  // SetStageMode then reads the stage number that ShowStageDatas gave the dialog.
  dialog->SetIronTokenCost(ironTokenCost);
  dialog->SetStageMode(level);
  dialog->OpenWindow();
}

}  // namespace vm
