#pragma once

#include <span>
#include <string_view>

#include "game/define/JobDataDefine.h"
#include "game/define/StageType.h"
#include "game/define/WindowStyle.h"

namespace vm {

/// The stage that a select window shows when it opens.
enum class OpensOn {
  LastShown,
  LastPlayed,  // After a battle; from then on, the last shown.
  First,
  NextToClear,
};

/// How one family's select window, level buttons and dialog are named, and how they differ from the others'.
struct StageFamily {
  StageType type;
  std::string_view window, button, dialog;
  std::string_view dialogField;  // The window's link to the dialog.
  WindowStyle windowStyle{.fadeOnOpen = true, .fadeOnClose = true};
  WindowStyle dialogStyle{};
  OpensOn opensOn = OpensOn::LastShown;
  std::string_view music{};  // Plays while the window is open.
  bool needsCampaign = false;
  int arrowRange = 0;  // The stages that the arrows reach, when not all.
  JobType requiredJob = JobType::None;
};

std::span<const StageFamily> StageFamilies();
/// Throws std::out_of_range for a reserved family.
const StageFamily& FamilyOf(StageType type);

}  // namespace vm
