#pragma once

#include "engine/Component.h"
#include "engine/widgets/Text.h"
#include "game/define/StageType.h"
#include "game/ui/HomeShell.h"
#include "platform/DateTime.h"

namespace vm {

/// The wait between two plays of the event dungeon, kept by level.
class EventDungeonCooldownManager : public Component {
 public:
  static constexpr std::string_view Key_LastPlayTime = "EventDungeon_LastPlayTime_";

  static int GetCooldownSeconds(StageLevel level);
  static DateTime GetLastPlayTime(StageLevel level);
  static bool CanPlay(StageLevel level) { return GetRemainingSeconds(level) <= 0; }
  static float GetRemainingSeconds(StageLevel level);
  static void RecordClear(StageLevel level);
  OPERATIONS(Component, GetCooldownSeconds, CanPlay, GetRemainingSeconds, RecordClear);
};

/// A button that records a play of the event dungeon, and the time left until the next.
class EventDungeonController : public Component, public HomePart {
 public:
  void Init(HomeShell&) override { UpdateUI(); }
  void UpdateUI();
  static std::string FormatTime(float seconds);
  void OnPlayButtonPressed();
  void OnClearStage();
  OPERATIONS(Component, UpdateUI, FormatTime, OnPlayButtonPressed, OnClearStage);

 private:
  StageLevel currentLevel = ParseStageLevel(Settings().String("currentLevel")).value_or(StageLevel::Hard);
  Node& playButton = Ref("playButton");
  Text& cooldownText = Ref<Text>("cooldownText");
};

}  // namespace vm
