/*
 * Lists the playable stage families with the names, captions and reward rules that go with them,
 * and derives from that one list the orders in which different readers look for the selected
 * stage. ModeOf goes through ModeIndex to find a row by type, since the list skips reserved
 * families. ReadingOrder picks an order that was computed at compile time, so the list's own order
 * matters: moving a row in kModes moves it for the readers too.
 */
#include "game/define/StageMode.h"

#include <algorithm>

#include "game/define/Table.h"

namespace vm {
namespace {

using enum StageType;
using enum ScoreKind;

// Taken from the default in StageMode so that the two can't drift apart. Rows are filled by
// position, so one that sets skipsReward or score must also give a bonus list, even the usual one.
constexpr std::string_view kCommonList = StageMode{}.bonusList;
constexpr bool kSkipsReward = true;

// In the order in which the battle tries them.
constexpr StageMode kModes[kStageModeCount] = {
    {Normal, "stageSOs", "nowStageID", {"冒険", "Campaign"}},
    {Special, "spStageSOs", "nowSpStageID", {"修練", "Lessons"}},
    {Challenge, "ChallengeStageSOs", "nowChallengeStageID", {"チャレンジ", "Challenge"}},
    {NightMare, "NightMareStageSOs", "nowNightMareStageID", {"ナイトメア", "Nightmare"}},
    {Event,
     "eventStageSOs",
     "nowEventStageID",
     {"かかし道場", "Straw Trials"},
     kCommonList,
     kSkipsReward,
     HighestHit},
    {Tower, "towerStageSOs", "nowTowerStageID", {"美食の塔", "Gourmet Tower"}, "towerBonusCardSOsList"},
    {Second, "secondStageSOs", "nowSecondStageID", {"裏頁", "The Verso"}},
    {Hanabi,
     "HanabiStageSOs",
     "nowHanabiStageID",
     {"花火大会", "Fireworks Festival"},
     "hanabiBonusCardSOsList",
     false,
     HighestHit},
    {Beast,
     "BeastStageSOs",
     "nowBeastStageID",
     {"獣の試練", "Trial of the Wild"},
     "beastBonusCardSOsList",
     kSkipsReward},
    {Healer,
     "HealerStageSOs",
     "nowHealerStageID",
     {"泉の試練", "Trial of the Spring"},
     "healerBonusCardSOsList",
     kSkipsReward},
    {Princess,
     "PrincessStageSOs",
     "nowPrincessStageID",
     {"薔薇の宮殿", "Rose Palace"},
     "princessBonusCardSOsList",
     kSkipsReward},
    {SeaSummer,
     "seaSummerStageSOs",
     "nowSeaSummerStageID",
     {"夏の海", "Summer Sea"},
     "seaSummerBonusCardSOsList"},
    {Halloween,
     "HalloweenStageSOs",
     "nowHalloweenStageID",
     {"ハロウィンの夜", "Halloween Night"},
     "halloweenBonusCardSOsList"},
    {Xmas, "XmasStageSOs", "nowXmasStageID", {"雪の村", "Snow Village"}, "XmasBonusCardSOsList"},
    {HebiYear,
     "HebiYearStageSOs",
     "nowHebiYearStageID",
     {"巳年の社", "Serpent Shrine"},
     "HebiYearBonusCardSOsList"},
    {RimitBoss, "RimitBossStageSOs", "nowRimitBossStageID", {"封竜の門", "Sealed Dragon's Gate"}},
    {Anniversary,
     "AnniversaryStageSOs",
     "nowAnniversaryStageID",
     {"建国祭", "Founding Festival"},
     "anniversaryBonusCardSOsList"},
    {Toho,
     "TohoStageSOs",
     "nowTohoStageID",
     {"隊商宿の依頼板", "Caravan Errands"},
     kCommonList,
     kSkipsReward},
    {Robot, "RobotStageSOs", "nowRobotStageID", {"からくり工房", "Automaton Works"}, "robotBonusCardSOsList"},
    {BlackSmith,
     "BlackSmithStageSOs",
     "nowBlackSmithStageID",
     {"鍛冶場", "The Smithy"},
     kCommonList,
     kSkipsReward},
    {Beginner,
     "BeginnerStageSOs",
     "nowBeginnerStageID",
     {"草原のキャンプ", "Meadow Camp"},
     kCommonList,
     kSkipsReward},
    {Forge, "ForgeStageSOs", "nowForgeStageID", {"古い鉱山", "The Old Mine"}, "forgeBonusCardSOsList"},
    {Xmas_J,
     "Xmas_J_StageSOs",
     "nowXmas_J_StageID",
     {"おもちゃ工房", "Toy Workshop"},
     "Xmas_J_BonusCardSOsList"},
    {Nemesis,
     "NemesisStageSOs",
     "nowNemesisStageID",
     {"日蝕の遺跡", "Eclipse Ruins"},
     kCommonList,
     kSkipsReward},
    {NewYearScore,
     "NewYearScoreStageSOs",
     "nowNewYearScoreStageID",
     {"初日の出の餅つき", "Sunrise Mochi Pounding"},
     kCommonList,
     kSkipsReward,
     FewestTurns},
    {Star, "StarStageSOs", "nowStarStageID", {"星見の天文台", "The Observatory"}, "starBonusCardSOsList"},
};

using Order = std::array<StageType, kStageModeCount>;

// Starts from the types in kModes and exchanges the given pairs, so an order still holds each mode
// once. Swapping Tower and Second, at 5 and 6, makes that reader try Second first.
constexpr Order TableOrderSwapping(std::initializer_list<std::pair<StageType, StageType>> swaps) {
  Order order{};
  std::ranges::transform(kModes, order.begin(), &StageMode::type);
  // Positions are looked up anew for each pair, so a later swap sees the result of earlier ones.
  // Both types must be in kModes: with a reserved one, find would return the end and kOrders would
  // fail to compile.
  for (const auto& [a, b] : swaps) std::iter_swap(std::ranges::find(order, a), std::ranges::find(order, b));
  return order;
}

// By reader.
constexpr Order kOrders[] = {
    TableOrderSwapping({{Tower, Second}}),
    TableOrderSwapping({}),
    TableOrderSwapping({{Second, Hanabi}, {Forge, Xmas_J}}),
};

}  // namespace

std::span<const StageMode, kStageModeCount> StageModes() { return kModes; }

int ModeIndex(StageType type) {
  const auto found = std::ranges::find(kModes, type, &StageMode::type);
  return found == std::end(kModes) ? -1 : static_cast<int>(found - kModes);
}

// For a reserved family the -1 turns into the largest size_t inside RowOf, which fails its range
// check and throws.
const StageMode& ModeOf(StageType type) { return RowOf(kModes, ModeIndex(type)); }

// The reader's number picks the row, so kOrders must stay in the order of ModeReader: HomeReturn,
// at 2, gets the order with two swaps.
const Order& ReadingOrder(ModeReader reader) { return RowOf(kOrders, reader); }

}  // namespace vm
