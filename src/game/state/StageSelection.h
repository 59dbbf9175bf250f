/*
 * Keeps one current-stage id for each stage family, with -1 for a family that isn't being played.
 * The ids live in one array, reached either by family through `NowStageID` or by a named reference
 * into it, so a write through one is seen through the other. `SelectStage` sets an id and the
 * level together, and `SelectedStage` and `CurrentStageKey` read them back. The stage lists are
 * references too, bound to the definitions when the object is built.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/define/StageMode.h"
#include "game/define/StageSO.h"

namespace vm {

/// One stage of one family.
struct StageChoice {
  StageType type = StageType::Normal;
  int stageID = 0;

  bool operator==(const StageChoice&) const = default;
};

/// The part of `Data` that knows each family's stages and which of them is being played. Never saved.
class StageSelection {
  // Must stay declared before the references below: members are initialised in declaration order,
  // and those bind to this array's elements.
  std::array<int, kStageModeCount> stageIDs;

 public:
  using StageList = std::vector<StageSO>;
  // Has to be negative, because 0 is a real stage id and `SelectedStage` takes any id of 0 or more
  // as chosen.
  static constexpr int kNotChosen = -1;

  // The body runs after the member initialisers, so the references are already bound; filling the
  // array changes what they read, not where they point.
  StageSelection() { ResetAllStageIDs(); }
  // A copy's references would still be bound to the first object's array, so writing the copy's
  // `nowStageID` would change the original.
  StageSelection(const StageSelection&) = delete;

  static std::string StageKey(int stageID, StageLevel stageLevel, StageType stageType);
  static const StageList& Stages(StageType type);
  /// A family's current-stage field. Throws std::out_of_range for a reserved family.
  int& NowStageID(StageType type) { return stageIDs.at(ModeIndex(type)); }
  int NowStageID(StageType type) const { return stageIDs.at(ModeIndex(type)); }

  /// Leaves `nowStageLevel` as it is.
  void ResetAllStageIDs() { stageIDs.fill(kNotChosen); }
  /// Makes this the only stage chosen.
  void SelectStage(StageType type, int stageID, StageLevel stageLevel);
  /// The first chosen stage in that reader's order of the families.
  std::optional<StageChoice> SelectedStage(ModeReader reader = ModeReader::StageKey) const;
  /// That of normal stage 0 when nothing is chosen.
  std::string CurrentStageKey() const;

  // One level serves all the families: it belongs to whichever stage id is chosen.
  StageLevel nowStageLevel = StageLevel::Easy;

  // Each name reaches one array element: after `nowTowerStageID = 2`,
  // `NowStageID(StageType::Tower)` returns 2. Unlike `SelectStage`, a write here leaves the other
  // families chosen, and the reader's order then decides between them.
  int& nowStageID = NowStageID(StageType::Normal);
  int& nowSpStageID = NowStageID(StageType::Special);
  int& nowChallengeStageID = NowStageID(StageType::Challenge);
  int& nowNightMareStageID = NowStageID(StageType::NightMare);
  int& nowEventStageID = NowStageID(StageType::Event);
  int& nowTowerStageID = NowStageID(StageType::Tower);
  int& nowSecondStageID = NowStageID(StageType::Second);
  int& nowHanabiStageID = NowStageID(StageType::Hanabi);
  int& nowBeastStageID = NowStageID(StageType::Beast);
  int& nowHealerStageID = NowStageID(StageType::Healer);
  int& nowPrincessStageID = NowStageID(StageType::Princess);
  int& nowSeaSummerStageID = NowStageID(StageType::SeaSummer);
  int& nowHalloweenStageID = NowStageID(StageType::Halloween);
  int& nowXmasStageID = NowStageID(StageType::Xmas);
  int& nowHebiYearStageID = NowStageID(StageType::HebiYear);
  int& nowRimitBossStageID = NowStageID(StageType::RimitBoss);
  int& nowAnniversaryStageID = NowStageID(StageType::Anniversary);
  int& nowTohoStageID = NowStageID(StageType::Toho);
  int& nowRobotStageID = NowStageID(StageType::Robot);
  int& nowBlackSmithStageID = NowStageID(StageType::BlackSmith);
  int& nowBeginnerStageID = NowStageID(StageType::Beginner);
  int& nowForgeStageID = NowStageID(StageType::Forge);
  int& nowXmas_J_StageID = NowStageID(StageType::Xmas_J);
  int& nowNemesisStageID = NowStageID(StageType::Nemesis);
  int& nowNewYearScoreStageID = NowStageID(StageType::NewYearScore);
  int& nowStarStageID = NowStageID(StageType::Star);

  // These ask `Definitions` for the lists while the object is being constructed and can't be bound
  // again, so the lists must outlive it.
  const StageList& stageSOs = Stages(StageType::Normal);
  const StageList& spStageSOs = Stages(StageType::Special);
  const StageList& ChallengeStageSOs = Stages(StageType::Challenge);
  const StageList& NightMareStageSOs = Stages(StageType::NightMare);
  const StageList& eventStageSOs = Stages(StageType::Event);
  const StageList& towerStageSOs = Stages(StageType::Tower);
  const StageList& secondStageSOs = Stages(StageType::Second);
  const StageList& HanabiStageSOs = Stages(StageType::Hanabi);
  const StageList& BeastStageSOs = Stages(StageType::Beast);
  const StageList& HealerStageSOs = Stages(StageType::Healer);
  const StageList& PrincessStageSOs = Stages(StageType::Princess);
  const StageList& seaSummerStageSOs = Stages(StageType::SeaSummer);
  const StageList& HalloweenStageSOs = Stages(StageType::Halloween);
  const StageList& XmasStageSOs = Stages(StageType::Xmas);
  const StageList& HebiYearStageSOs = Stages(StageType::HebiYear);
  const StageList& RimitBossStageSOs = Stages(StageType::RimitBoss);
  const StageList& AnniversaryStageSOs = Stages(StageType::Anniversary);
  const StageList& TohoStageSOs = Stages(StageType::Toho);
  const StageList& RobotStageSOs = Stages(StageType::Robot);
  const StageList& BlackSmithStageSOs = Stages(StageType::BlackSmith);
  const StageList& BeginnerStageSOs = Stages(StageType::Beginner);
  const StageList& ForgeStageSOs = Stages(StageType::Forge);
  const StageList& Xmas_J_StageSOs = Stages(StageType::Xmas_J);
  const StageList& NemesisStageSOs = Stages(StageType::Nemesis);
  const StageList& NewYearScoreStageSOs = Stages(StageType::NewYearScore);
  const StageList& StarStageSOs = Stages(StageType::Star);
};

}  // namespace vm
