#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/define/EnemyStatusSO.h"
#include "game/define/StageType.h"
#include "game/define/Token.h"

namespace vm {

/// The clear that opens a stage level. One left unset keeps the level closed.
struct ClearStageData {
  int StageId = -1;
  vm::StageLevel StageLevel = vm::StageLevel::None;
  vm::StageType StageType = vm::StageType::Normal;
  bool IsNoCondition = false;

  bool IsEmptySetting() const { return StageId == -1 || StageLevel == vm::StageLevel::None; }
  bool IsClearedStage(const StageProgress& progress) const;
};

/// The candidates of one wave. A single one makes it a boss wave.
struct appearEnemyTable {
  std::vector<const EnemyStatusSO*> appearEnemys;
};

/// One difficulty of a stage.
struct StageLevelData {
  StageLevel stageLevel = StageLevel::Easy;
  std::string difficulty_JP, difficulty_EN;
  std::string stageDescription_JP, stageDescription_EN;
  std::vector<appearEnemyTable> appearEnemyTables;
  int bonus_EXP = 0;
  int bonus_Gold = 0;
  int bonus_Heal = 0;
  std::array<int, kTokenCount> bonus_Tokens{};
  int requeredStamina = 0;
  int ClearTurn = 10;
  ClearStageData RequireClearStage;

  int Bonus(Token token) const { return bonus_Tokens[static_cast<size_t>(token)]; }
  std::string StageDescription() const { return Localized(stageDescription_JP, stageDescription_EN); }
  std::string StageDifficulty() const { return Localized(difficulty_JP, difficulty_EN); }
  std::string GetStageLevelText() const { return vm::GetStageLevelText(stageLevel); }
  bool IsStageOpen(const StageProgress& progress) const { return RequireClearStage.IsClearedStage(progress); }
};

/// A place with one or more difficulties.
struct StageSO {
  std::string name_JP, name_EN;
  std::string stageIcon;
  std::string stagePicture;
  std::string stageBGMClip, bossBGMClip;
  std::vector<StageLevelData> stageLevels;

  std::string Name() const { return Localized(name_JP, name_EN); }
  /// Null when the stage doesn't offer that level.
  const StageLevelData* GetStageLevel(StageLevel stageLevel) const;
  const StageLevelData* SelectedStageLevel(const StageProgress& progress) const {
    return GetStageLevel(progress.NowStageLevel());
  }
};

}  // namespace vm
