/*
 * Declares the quest hub window and binds it to its scene nodes by field name. The Update...Text
 * methods share one static helper and differ only in stage family, limits and target text.
 * SetNightMode swaps two pairs of nodes, and the info panel is shown and hidden through ShowInfo.
 */
#pragma once

#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "game/define/StageType.h"
#include "game/ui/Window.h"

namespace vm {

/// The quest hub: the standing modes by day and by night, and Wren with something to say.
class DungeonWindow : public Window {
 public:
  DungeonWindow();

  // Does nothing until the lessons are done, unlike a direct OpenWindow.
  void CheckOpen();
  void SetNightMode(bool isNight);
  void QuestGirl();
  void CheckChapter2();
  // The numbers are the highest stage id handed to the count and the total after the slash, which
  // is also the cap. They are written by hand, so added stages need both changed.
  void UpdateDayText() { UpdateStageText(StageType::Normal, 7, 24, FirstDayText); }
  void UpdateLessonText() { UpdateStageText(StageType::Special, 3, 3, LessonText); }
  void UpdateNightText() { UpdateStageText(StageType::NightMare, 6, 21, FirstNightText); }
  void UpdateDay2Text() { UpdateStageText(StageType::Second, 5, 12, SecondDayText); }
  void InfoOpenWindow();
  void InfoCloseWindow() { ShowInfo(false); }
  OPERATIONS(Window, CheckOpen, SetNightMode, QuestGirl, CheckChapter2, UpdateDayText, UpdateLessonText,
             UpdateNightText, UpdateDay2Text, InfoOpenWindow, InfoCloseWindow);

 private:
  void OnInit() override;
  void OnOpen() override;
  static void UpdateStageText(StageType stageType, int maxStageId, int maxDisplayValue, Text& targetText);
  void ShowTalk(int index);
  void ShowInfo(bool shown);

  // The references below are bound by name when the window is built, so renaming a node in the
  // scene needs the same change in the string.
  Node& mainStageButton = Ref("mainStageButton");
  Text& TalkLv = Ref<Text>("TalkLv");
  Node& canvasGroup = Ref("canvasGroup");
  Text& FirstDayText = Ref<Text>("FirstDayText");
  Text& FirstNightText = Ref<Text>("FirstNightText");
  Text& SecondDayText = Ref<Text>("SecondDayText");
  Text& SecondNightText = Ref<Text>("SecondNightText");
  Text& LessonText = Ref<Text>("LessonText");
  Node& secondStageButton = Ref("secondStageButton");
  Button& dummyButton = Ref<Button>("dummyButton");
  Toggle& nightModeToggle = Ref<Toggle>("nightModeToggle");
  Node& nightBG = Ref("nightBG");
  Node& nightStage = Ref("nightStage");
  Node& dayBG = Ref("dayBG");
  Node& dayStage = Ref("dayStage");
  Node& DayPotti = Ref("DayPotti");
  Node& LessonPotti = Ref("LessonPotti");
  // Indexed like the talk lines: widget i shows line i, and ShowTalk leaves only that one visible.
  std::vector<Text*> dungeonPrefabs = Refs<Text>("dungeonPrefabs");
};

}  // namespace vm
