#pragma once

#include "engine/widgets/ScrollView.h"
#include "game/stages/StageButton.h"
#include "game/stages/StageDialogWindow.h"

namespace vm {

/// The select window of every family: one stage at a time, arrows that wrap around, and a button a level.
class StageSelectWindow : public Window, public StageList {
 public:
  explicit StageSelectWindow(StageType type);

  StageType Family() const override { return family.type; }
  int Count() const override;
  int Selection() const override { return selectStageID; }
  void Select(int stageID) override;
  void ShowStageDatas() override;
  void OpenWindow() override;
  void CloseWindow() override { Window::CloseWindow(); }
  void OpenDialog(StageLevel level, int ironTokenCost = 0) override;

  /// How far along its strip a stage lies, from 0 to 1.
  static float StripPosition(int stageID, int count);

  void CheckOpen();
  void LeftScrollButton();
  void RightScrollButton();
  /// The first level that isn't cleared, taking each difficulty over the whole road before the next.
  std::pair<int, StageLevel> GetNextStage() const;
  float ScrollWidth() const { return scrollRect ? scrollRect->Size().x : 0; }
  OPERATIONS(Window, ShowStageDatas, CheckOpen, LeftScrollButton, RightScrollButton, GetNextStage,
             ScrollWidth);

 protected:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  virtual int StageToOpenOn() const;
  /// Where the strip stands when that stage is in its middle.
  float StripDistanceOf(int stageID) const;

  ScrollView* scrollRect = OptionalRef<ScrollView>("scrollRect");
  Node& LeftButton = Ref("LeftButton");
  Node& RightButton = Ref("RightButton");

 private:
  int ArrowRange() const { return family.arrowRange > 0 ? family.arrowRange : Count(); }
  void FillStrip();
  void MarkStrip();
  void OnLevelPressed(StageLevel level);

  const StageFamily& family;
  Link<StageDialogWindow> dialog = Linked<StageDialogWindow>(family.dialogField, std::string(family.dialog));
  Text& stageNameText = Ref<Text>("stageNameText");
  Image& stagePicture = Ref<Image>("stagePicture");
  Image* stageIconImage = OptionalRef<Image>("stageIconImage");
  std::vector<Image*> stageOrderImages = Refs<Image>("stageOrderImages");
  NodeList stageLockImages = Refs("stageLockImages");
  std::vector<StageButton*> stageButtons = Refs<StageButton>("stageButtons");
  std::vector<StageMechanic*> mechanics;
  int selectStageID = 0;
};

}  // namespace vm
