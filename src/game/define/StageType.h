#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vm {

/// The stage families. The numbers are in every save; Knight to Ninjya and Magic are only reserved.
enum class StageType {
  // clang-format off
  Normal, Special, Challenge, NightMare, Event, Tower, Second, Hanabi, Beast, Healer, SeaSummer, Princess,
  Halloween, Xmas, HebiYear, RimitBoss, Anniversary, Knight, Adventure, Shaman, Ninjya, Toho, Robot,
  BlackSmith, Beginner, Forge, Xmas_J, Nemesis, NewYearScore, Star, Magic,
  // clang-format on
};

/// The difficulties. The numbers are in every save.
enum class StageLevel {
  // clang-format off
  Easy, Normal, Hard, VeryHard, UltraHard, Extra, Extreme, Nightmare, Inferno, Abyss, Lunatic, Godlike,
  Impossible, Apocalypse, Cataclysm, Armageddon, Eternal, Transcendent, Omnipotent, Ascendant, Annihilation,
  Forge1, Forge2, Forge3, Forge4, Forge5, Forge6, Forge7, Forge8, Forge9, Forge10, Forge11, Forge12,
  Forge13, Forge14, Forge15, Forge16, Forge17, Forge18, Forge19, Forge20, None,
  // clang-format on
};
inline constexpr int kStageLevelCount = static_cast<int>(StageLevel::None) + 1;

/// The member's name: "Hard", "Xmas_J".
std::string_view NameOf(StageType type);
std::string NameOf(StageLevel level);
std::optional<StageType> ParseStageType(std::string_view name);
std::optional<StageLevel> ParseStageLevel(std::string_view name);

/// The caption of a difficulty in the language of the run; empty for `None`.
std::string GetStageLevelText(StageLevel level);

/// What the definitions need to know of the player's progress.
class StageProgress {
 public:
  virtual bool IsClearStage(int stageID, StageLevel stageLevel, StageType stageType) const = 0;
  virtual StageLevel NowStageLevel() const = 0;

 protected:
  ~StageProgress() = default;
};

}  // namespace vm
