#pragma once

#include "engine/Component.h"
#include "game/define/StageFamily.h"
#include "game/define/StageSO.h"
#include "game/ui/HomeShell.h"

namespace vm {

/// The button for one difficulty of the stage that a list shows.
class LevelButton {
 public:
  /// Shows at the next `SetStageData`.
  virtual void SetLevel(StageLevel newLevel) = 0;
  virtual void SetStageData(const StageSO& stageData) = 0;

 protected:
  ~LevelButton() = default;
};

/// A family's select window, as its mechanics and the home screen see it.
class StageList {
 public:
  static StageList& Of(StageType type) { return *Find<StageList>(FamilyOf(type).window); }

  virtual StageType Family() const = 0;
  virtual int Count() const = 0;
  virtual int Selection() const = 0;
  /// Shows that stage, or the nearest that the family has.
  virtual void Select(int stageID) = 0;
  virtual void ShowStageDatas() = 0;
  virtual void OpenWindow() = 0;
  virtual void CloseWindow() = 0;
  /// For that level of the stage shown. Only the smithy charges iron.
  virtual void OpenDialog(StageLevel level, int ironTokenCost = 0) = 0;

 protected:
  ~StageList() = default;
};

/// What one family adds to its select window. It is a further component of the window's node.
class StageMechanic : public Component {
 public:
  /// Once a load, before the first stage is shown.
  virtual void OnInit(HomeShell& /*owner*/) {}
  virtual void BeforeOpen() {}
  /// After the window has shown its stage and played its sound.
  virtual void OnOpen() {}
  virtual void OnStageShown() {}
  virtual void OnClose() {}
  /// True when the press has been dealt with, so that the dialog stays shut.
  virtual bool TakeLevelPress(StageLevel /*level*/) { return false; }

 protected:
  /// Not for use in a constructor.
  StageList& List() const { return *node.GetComponent<StageList>(); }
};

}  // namespace vm
