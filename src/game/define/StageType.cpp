/*
 * Translates stage types and levels to their names and back, and gives levels a caption in the
 * current language. Battle levels and type names come from tables indexed by the enumeration's
 * number, whereas forge names and captions are built from a number. ParseStageLevel runs NameOf
 * over the levels, so both directions agree by construction.
 */
#include "game/define/StageType.h"

#include <algorithm>

#include "game/define/Language.h"
#include "game/define/Table.h"
#include "platform/Format.h"

namespace vm {
namespace {

// Must follow StageType member by member, reserved ones included, because NameOf indexes it and
// ParseStageType turns a position back into a type.
constexpr std::string_view kTypeNames[] = {
    "Normal",      "Special", "Challenge", "NightMare", "Event",        "Tower", "Second",   "Hanabi",
    "Beast",       "Healer",  "SeaSummer", "Princess",  "Halloween",    "Xmas",  "HebiYear", "RimitBoss",
    "Anniversary", "Knight",  "Adventure", "Shaman",    "Ninjya",       "Toho",  "Robot",    "BlackSmith",
    "Beginner",    "Forge",   "Xmas_J",    "Nemesis",   "NewYearScore", "Star",  "Magic"};

struct BattleLevel {
  std::string_view name;
  Bilingual caption;
};

constexpr BattleLevel kBattleLevels[] = {
    {"Easy", {"やさしい", "EASY"}},
    {"Normal", {"ふつう", "NORMAL"}},
    {"Hard", {"むずかしい", "HARD"}},
    {"VeryHard", {"きびしい", "VeryHard"}},
    {"UltraHard", {"かなりきびしい", "UltraHard"}},
    {"Extra", {"特別", "Extra"}},
    {"Extreme", {"極限", "Extreme"}},
    {"Nightmare", {"悪夢", "Nightmare"}},
    {"Inferno", {"地獄", "Inferno"}},
    {"Abyss", {"深淵", "Abyss"}},
    {"Lunatic", {"狂気", "Lunatic"}},
    {"Godlike", {"神の領域", "Godlike"}},
    {"Impossible", {"宇宙の超越", "Impossible"}},
    {"Apocalypse", {"世界の終焉", "Apocalypse"}},
    {"Cataclysm", {"大災厄", "Cataclysm"}},
    {"Armageddon", {"最終戦争", "Armageddon"}},
    {"Eternal", {"永遠の試練", "Eternal"}},
    {"Transcendent", {"次元超越", "Transcendent"}},
    {"Omnipotent", {"全能", "Omnipotent"}},
    {"Ascendant", {"神を超えた存在", "Ascendant"}},
    {"Annihilation", {"全消滅", "Annihilation"}},
};

// The battle levels come first in StageLevel, from 0 to 20, so a level in this range is also its
// row in kBattleLevels.
bool IsBattleLevel(StageLevel level) { return level >= StageLevel::Easy && level < StageLevel::Forge1; }
bool IsForgeLevel(StageLevel level) { return level >= StageLevel::Forge1 && level <= StageLevel::Forge20; }
int ForgeNumber(StageLevel level) {
  // Counts from 1: Forge3 is 23 and Forge1 is 21, which gives 3.
  return static_cast<int>(level) - static_cast<int>(StageLevel::Forge1) + 1;
}

}  // namespace

std::string_view NameOf(StageType type) { return RowOf(kTypeNames, type); }

std::string NameOf(StageLevel level) {
  if (IsBattleLevel(level)) return std::string(RowOf(kBattleLevels, level).name);
  return IsForgeLevel(level) ? "Forge" + std::to_string(ForgeNumber(level)) : "None";
}

std::optional<StageType> ParseStageType(std::string_view name) {
  const auto found = std::ranges::find(kTypeNames, name);
  if (found == std::end(kTypeNames)) return std::nullopt;
  return static_cast<StageType>(found - kTypeNames);
}

std::optional<StageLevel> ParseStageLevel(std::string_view name) {
  // The count includes None, so the text "None" parses to that level; only unknown names give an
  // empty result.
  for (int i = 0; i < kStageLevelCount; ++i) {
    if (NameOf(static_cast<StageLevel>(i)) == name) return static_cast<StageLevel>(i);
  }
  return std::nullopt;
}

std::string GetStageLevelText(StageLevel level) {
  if (IsBattleLevel(level)) return RowOf(kBattleLevels, level).caption.Get();
  if (!IsForgeLevel(level)) return "";
  return Format(Localized("鍛錬{0}{1}", "Forge{0}{1}"), ForgeNumber(level),
                level == StageLevel::Forge15 ? "(MAX)" : "");
}

}  // namespace vm
