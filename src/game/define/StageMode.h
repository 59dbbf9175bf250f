#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/define/Language.h"
#include "game/define/StageType.h"

namespace vm {

inline constexpr int kStageModeCount = 26;

enum class ScoreKind { None, HighestHit, FewestTurns };

/// Those who look for the selected stage. Each tries the modes in an order of its own.
enum class ModeReader { StageKey, Battle, HomeReturn };

/// A stage family that can be played.
struct StageMode {
  StageType type;
  std::string_view listName;   // "XmasStageSOs"
  std::string_view fieldName;  // "nowXmasStageID"
  Bilingual name;
  std::string_view bonusList = "bonusCardSOsList";  // The pure reward cards that its won waves offer.
  bool skipsReward = false;
  ScoreKind score = ScoreKind::None;
};

std::span<const StageMode, kStageModeCount> StageModes();
/// The place of a family in `StageModes()`, or -1 for a reserved one.
int ModeIndex(StageType type);
/// Throws std::out_of_range for a reserved family.
const StageMode& ModeOf(StageType type);
const std::array<StageType, kStageModeCount>& ReadingOrder(ModeReader reader);

}  // namespace vm
