/*
 * Holds a constant table that ties a stage family to the names of its select window, level button
 * and dialog, along with the settings in which it departs from the defaults. Rows name their
 * fields and leave out whatever matches the defaults in StageFamily, so changing a default there
 * changes the rows that are silent about it. The row order carries no meaning for lookup: FamilyOf
 * searches by type, and StageFamilies hands out the whole table for walking. Nothing is built or
 * changed at run time, so no call has to come first.
 */
#include "game/define/StageFamily.h"

#include <algorithm>

#include "game/define/StageMode.h"
#include "game/define/Table.h"

namespace vm {
namespace {

using enum StageType;
using enum OpensOn;

// Has to be written out in a row, since a family that gives no windowStyle gets both fades from
// StageFamily. A style given in a row replaces that default whole and doesn't merge with it:
// Halloween's {.fadeOnOpen = true} fades on opening but not on closing, because fadeOnClose falls
// back to false from WindowStyle.
constexpr WindowStyle kNoFade{};
// Turns off only the tween; the back panel stays and there are no fades, which for a dialog is the
// default anyway.
constexpr WindowStyle kAtOnce{.tween = false};
// The default window style with the tween off. Both fades are repeated here because naming a style
// drops the ones that StageFamily would supply.
constexpr WindowStyle kFadeAtOnce{.tween = false, .fadeOnOpen = true, .fadeOnClose = true};
// Neither tween nor back panel, so of the WindowStyle settings only the two fades stay on. Hanabi
// pairs it with a dialog that has no tween, panel or fade at all.
constexpr WindowStyle kFadeAlone{.tween = false, .backPanel = false, .fadeOnOpen = true, .fadeOnClose = true};
// Differs from the default window style in the back panel alone: the tween is left at true from
// WindowStyle, and both fades are on as in StageFamily.
constexpr WindowStyle kNoBackPanel{.backPanel = false, .fadeOnOpen = true, .fadeOnClose = true};

// clang-format off
constexpr StageFamily kFamilies[kStageModeCount] = {
    {.type = Normal, .window = "StageSelectWindow", .button = "StageButton",
     .dialog = "StageDialogWindow", .dialogField = "stageDialogWindow",
     .opensOn = NextToClear},
    {.type = Special, .window = "SPStageSelectWindow", .button = "SpStageButton",
     .dialog = "SPStageDialogWindow", .dialogField = "spStageDialogWindow"},
    {.type = Challenge, .window = "RankingWindow", .button = "ChallengeStageButton",
     .dialog = "ChallengeDialogWindow", .dialogField = "challengeDialogWindow",
     .windowStyle = kNoBackPanel},
    {.type = NightMare, .window = "NightMareWindow", .button = "NightMareStageButton",
     .dialog = "NightMareDialogWindow", .dialogField = "nightMareDialogWindow",
     .opensOn = NextToClear},
    {.type = Second, .window = "SecondStageWindow", .button = "SecondStageButton",
     .dialog = "SecondStageDialogWindow", .dialogField = "secondStageDialogWindow",
     .windowStyle = kFadeAlone,
     .dialogStyle = kAtOnce, .opensOn = NextToClear},
    {.type = Tower, .window = "TowerStageSelectWindow", .button = "TowerStageButton",
     .dialog = "TowerStageDialogWindow", .dialogField = "towerStageDialogWindow",
     .windowStyle = kFadeAtOnce, .opensOn = First, .needsCampaign = true, .arrowRange = 7},
    {.type = Anniversary, .window = "AnniversaryStageSelectWindow", .button = "AnniversaryStageButton",
     .dialog = "AnniversaryDialogWindow", .dialogField = "AnniversaryDialogWindow"},
    {.type = Beast, .window = "BeastStageSelectWindow", .button = "BeastStageButton",
     .dialog = "BeastStageDialogWindow", .dialogField = "beastStageDialogWindow",
     .windowStyle = kFadeAtOnce, .requiredJob = JobType::Berserker},
    {.type = Beginner, .window = "BeginnerStageSelectWindow", .button = "BeginnerStageButton",
     .dialog = "BeginnerDialogWindow", .dialogField = "BeginnerDialogWindow"},
    {.type = BlackSmith, .window = "BlackSmithStageSelectWindow", .button = "BlackSmithStageButton",
     .dialog = "BlackSmithStageDialogWindow", .dialogField = "blackSmithStageDialogWindow",
     .opensOn = LastPlayed, .music = "Robot", .needsCampaign = true},
    {.type = Event, .window = "EventStageSelectWindow", .button = "EventStageButton",
     .dialog = "EventDialogWindow", .dialogField = "eventDialogWindow"},
    {.type = Forge, .window = "ForgeStageSelectWindow", .button = "ForgeStageButton",
     .dialog = "ForgeDialogWindow", .dialogField = "ForgeDialogWindow"},
    {.type = Halloween, .window = "HalloweenStageSelectWindow", .button = "HalloweenStageButton",
     .dialog = "HalloweenStageDialogWindow", .dialogField = "halloweenStageDialogWindow",
     .windowStyle = {.fadeOnOpen = true},
     .dialogStyle = {.fadeOnClose = true},
     .music = "Halloween", .needsCampaign = true},
    {.type = Hanabi, .window = "HanabiStageSelectWindow", .button = "HanabiStageButton",
     .dialog = "HanabiStageDialogWindow", .dialogField = "hanabiStageDialogWindow",
     .windowStyle = kFadeAlone,
     .dialogStyle = {.tween = false, .backPanel = false}, .opensOn = LastPlayed},
    {.type = Healer, .window = "HealerStageSelectWindow", .button = "HealerStageButton",
     .dialog = "HealerStageDialogWindow", .dialogField = "healerStageDialogWindow",
     .windowStyle = kFadeAtOnce, .requiredJob = JobType::Healer},
    {.type = HebiYear, .window = "HebiYearStageSelectWindow", .button = "HebiYearStageButton",
     .dialog = "HebiYearStageDialogWindow", .dialogField = "HebiYearStageDialogWindow",
     .windowStyle = kNoFade},
    {.type = Nemesis, .window = "NemesisStageSelectWindow", .button = "NemesisStageButton",
     .dialog = "NemesisDialogWindow", .dialogField = "NemesisDialogWindow"},
    {.type = NewYearScore, .window = "NewYearScoreStageSelectWindow", .button = "NewYearScoreStageButton",
     .dialog = "NewYearScoreDialogWindow", .dialogField = "NewYearScoreDialogWindow"},
    {.type = Princess, .window = "PrincessStageSelectWindow", .button = "PrincessStageButton",
     .dialog = "PrincessStageDialogWindow", .dialogField = "princessStageDialogWindow",
     .windowStyle = kFadeAtOnce},
    {.type = RimitBoss, .window = "RimitBossStageSelectWindow", .button = "RimitBossStageButton",
     .dialog = "RimitBossStageDialogWindow", .dialogField = "RimitBossStageDialogWindow",
     .windowStyle = kNoFade, .music = "RimitBoss", .needsCampaign = true},
    {.type = Robot, .window = "RobotStageSelectWindow", .button = "RobotStageButton",
     .dialog = "RobotStageDialogWindow", .dialogField = "robotStageDialogWindow",
     .music = "Robot", .needsCampaign = true},
    {.type = SeaSummer, .window = "SeaSummerStageSelectWindow", .button = "SeaSummerStageButton",
     .dialog = "SeaSummerStageDialogWindow", .dialogField = "seaSummerStageDialogWindow",
     .needsCampaign = true, .arrowRange = 6},
    {.type = Star, .window = "StarStageSelectWindow", .button = "StarStageButton",
     .dialog = "StarStageDialogWindow", .dialogField = "StarStageDialogWindow",
     .music = "Star", .needsCampaign = true},
    {.type = Toho, .window = "TohoStageSelectWindow", .button = "TohoStageButton",
     .dialog = "TohoDialogWindow", .dialogField = "TohoDialogWindow",
     .dialogStyle = kAtOnce},
    {.type = Xmas, .window = "XmasStageSelectWindow", .button = "XmasStageButton",
     .dialog = "XmasStageDialogWindow", .dialogField = "XmasStageDialogWindow",
     .music = "Xmas", .needsCampaign = true},
    {.type = Xmas_J, .window = "Xmas_JStageSelectWindow", .button = "Xmas_JStageButton",
     .dialog = "Xmas_JDialogWindow", .dialogField = "Xmas_JDialogWindow"},
};
// clang-format on

}  // namespace

// The span views static storage, so it stays valid for the whole run. Positions in it are this
// table's own and mustn't be used with StageModes or as StageType numbers: Second sits at 4 here,
// but at 6 in both of those.
std::span<const StageFamily> StageFamilies() { return kFamilies; }

// Searches by type instead of indexing, because the table skips the reserved families and isn't in
// enumeration order. The reference points into the constant table, so callers may keep it.
const StageFamily& FamilyOf(StageType type) {
  // The difference of the two iterators is the row number. When nothing matches, find returns the
  // end, which is 26 for this table of 26 rows; RowOf then sees an index that isn't below the row
  // count and throws. Knight takes that path, while Second gives 4 and its own row.
  return RowOf(kFamilies, std::ranges::find(kFamilies, type, &StageFamily::type) - kFamilies);
}

}  // namespace vm
