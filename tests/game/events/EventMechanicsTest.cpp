/*
 * Plays the event windows through the running game: unlocking, stage selection, daily bonuses,
 * first-clear rewards and the chapters that purchases tell. A fixture test prepares a save, brings
 * the game home with ReachHome and opens a window by its mode. It then presses buttons or calls
 * handlers by name and reads the outcome from fields, Data::instance or Prefs. The tour at the end
 * visits the windows one after another from a late save and calls Inspect at each view.
 */
#include "engine/widgets/Slider.h"
#include "game/ui/StageList.h"
#include "platform/Format.h"
#include "support/GameTest.h"

namespace vm {
namespace {

using enum StageType;

class EventMechanicsTest : public GameTest {
 protected:
  /// The first `count` stages cleared on Easy, with `more` laid over that.
  static Json Progress(StageType type, int count, const Json& more = Json::object()) {
    std::vector<Milestone> clears;
    // Stages count from 0, so a count of 2 clears stages 0 and 1.
    for (int stage = 0; stage < count; ++stage) clears.push_back({type, stage, StageLevel::Easy});
    Json save = Cleared(clears);
    save.update(more);
    return save;
  }
  // Leaves the name of the window in `window`, which Shown and the checks of the tests then refer
  // to, so a test works on the window it opened last.
  void Open(StageType type) {
    window = FamilyOf(type).window;
    Call(window, "OpenWindow");
    Wait(0.5);
  }
  bool Shown(std::string_view field, size_t index = 0) { return Field(window, field, index).Shown(); }

  std::string window;
};

TEST_F(EventMechanicsTest, ThirtyGemsOpenALockedEventForGood) {
  constexpr StageType kLocked[] = {Tower, Halloween, HebiYear, SeaSummer, Xmas, Star};
  ReachHome({{"Player_EXP", 0}});
  for (const StageType type : kLocked) {
    Open(type);
    // One gem short of the price, so the first press must not unlock. One more makes 30, the
    // second press takes them all, and the next window starts from 0 again.
    Data::instance->ChangePlayerEXP(29);
    Press("TryUnlockEventStage");
    EXPECT_FALSE(CanPress("OpenExchange")) << window;
    Data::instance->ChangePlayerEXP(1);
    Press("TryUnlockEventStage");
    EXPECT_EQ(TextOf("StatusBar", "expText"), "0") << window;
    Press("CloseWindow");
  }
  // Comes home again with 99 gems and without any unlock in the save passed in, so an open window
  // shows that the earlier unlock was kept.
  ReachHome({{"Player_EXP", 99}});
  for (const StageType type : kLocked) {
    Open(type);
    EXPECT_FALSE(Shown("LockPanel")) << window;
    // Calls the handler directly, as its panel is hidden by now. Even so it must not charge a
    // second time, which the 99 gems confirm.
    Call(window, "TryUnlockEventStage");
  }
  EXPECT_EQ(Data::instance->playerEXP, 99);
}

TEST_F(EventMechanicsTest, OpeningWritesTheFlagsOfClearedStagesAndTheBalanceFollowsTheExchange) {
  ReachHome(Progress(HebiYear, 2, {{"HebiEventUnlock", 1}, {"player_HebiYearToken", 1000}}));
  Open(HebiYear);
  // With stages 0 and 1 cleared, opening the window writes the flag of card 5 but not yet that of
  // card 6.
  EXPECT_TRUE(Prefs::HasKey("HebiYearCard5"));
  EXPECT_FALSE(Prefs::HasKey("HebiYearCard6"));
  Press("OpenExchange");
  Press("OnTokenBuyButtonClicked");
  Press("CloseWindow");
  // The purchase took place in the exchange, so the text of the event window has to be refreshed
  // once that closes: 1000 and one bought token make 1001.
  EXPECT_EQ(TextOf(window, "tokenText"), Grouped(Data::instance->playerHebiYearToken));
  EXPECT_EQ(Data::instance->playerHebiYearToken, 1001);
}

TEST_F(EventMechanicsTest, TheSpecialStageStandsAloneUntilTheNextOpening) {
  // Clears stages 0 to 6, so the special stage selected below is the one with index 7.
  ReachHome(Progress(Tower, 7, {{"CookEventUnlock", 1}}));
  Open(Tower);
  Press("SpecialOpen");
  EXPECT_EQ(StageList::Of(Tower).Selection(), 7);
  EXPECT_FALSE(CanPress("RightScrollButton"));
  Press("CloseWindow");
  // Opening again has to drop the special view: scrolling works once more and its background is
  // gone.
  Open(Tower);
  EXPECT_TRUE(CanPress("RightScrollButton"));
  EXPECT_FALSE(Shown("Bg2"));
}

TEST_F(EventMechanicsTest, TheYuleBonusIsDrawnThreeTimesADayAndKeptUntilPaid) {
  ReachHome(Progress(Xmas, 4));
  for (int draw = 1; draw <= 3; ++draw) {
    Open(Xmas);
    // The second opening finds a bonus not yet paid and must not draw another, so the count of
    // draws equals the number of rounds.
    Open(Xmas);
    EXPECT_EQ(Prefs::GetInt("BonusDrawCountToday"), draw);
    // The saved bonus is also the index of the icon to show.
    EXPECT_TRUE(Shown("bonusIcons", Prefs::GetInt("XmasBonus")));
    // -1 marks the bonus as paid, which lets the next opening draw again.
    Prefs::SetInt("XmasBonus", -1);
  }
  // Three draws have been used today, so this opening leaves the bonus at -1. Skipping 86400
  // seconds, one day, allows a draw again.
  Open(Xmas);
  EXPECT_EQ(Prefs::GetInt("XmasBonus"), -1);
  Do({{"do", "skip"}, {"seconds", 86400}});
  Open(Xmas);
  EXPECT_GE(Prefs::GetInt("XmasBonus"), 0);
}

TEST_F(EventMechanicsTest, EachPartBoughtTellsItsChapterAndTheFifthUnlocksTheFeature) {
  const struct {
    StageType type;
    const char *exchange, *unlocked;
    int chapters[5];
  } tales[] = {{Robot, "RobotCardWindow", "AutoUnlock", {362, 364, 367, 371, 374}},
               {Forge, "ForgeCardWindow", "ForgeUnlock", {431, 434, 436, 438, 440}}};
  // The balances have to cover all five parts of each exchange, as a purchase that fails would
  // tell no chapter.
  ReachHome({{"playerRobotToken", 49}, {"playerForgeToken", 8}});
  for (const auto& [type, exchange, unlocked, chapters] : tales) {
    Open(type);
    for (int part = 0; part < 5; ++part) {
      // The text shown is the one for the number of parts already bought: index 0 before the first
      // purchase and 5 after the last.
      EXPECT_TRUE(Shown("textObjects", part));
      // Checked before each purchase, so the key may appear only with the fifth part.
      EXPECT_FALSE(Prefs::HasKey(unlocked));
      Press("OpenExchange");
      Call(exchange, "OnCardExchangeButtonClicked", {part});
      EXPECT_EQ(Call("StoryManager", "GetCurrentIndex"), chapters[part]);
      DismissPrompts();
      Press("CloseWindow");
    }
    EXPECT_TRUE(Shown("textObjects", 5));
    EXPECT_TRUE(Prefs::HasKey(unlocked));
    Press("CloseWindow");
  }
}

TEST_F(EventMechanicsTest, TheCampPaysEachFirstClearOnce) {
  // The flag marks the reward of stage 1 as already taken, so only the images of stages 0, 2 and 3
  // appear.
  ReachHome(Progress(Beginner, 4, {{"Beginner1", 1}, {"Player_Gold", 0}}));
  const int gems = Data::instance->playerEXP;
  Open(Beginner);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Shown("image", i), i != 1) << i;
  // Coming home and opening the window again must not pay anything twice: the gold stays at 500
  // and there is one copy of card 150.
  ReachHome();
  Open(Beginner);
  EXPECT_FALSE(Shown("Dialog_Reward"));
  EXPECT_EQ(Data::instance->playerGold, 500);
  EXPECT_EQ(Data::instance->playerEXP, gems);
  EXPECT_EQ(PlayerDeckData::GetStorageCardNum(150), 1);
}

TEST_F(EventMechanicsTest, EXModeSwapsTheLevelUntilTheNextOpening) {
  ReachHome(Progress(Star, 6, {{"StarEventUnlock", 1}}));
  Open(Star);
  Press("OnChangeButtonClicked");
  EXPECT_FALSE(CanPress("OnChangeButtonClicked"));
  // Gives the change of view time to finish; until then the button cannot be pressed and the level
  // buttons are not settled.
  Wait(1);
  EXPECT_TRUE(Shown("normalButton") && !Shown("easyButton"));
  Press("CloseWindow");
  Open(Star);
  EXPECT_TRUE(Shown("easyButton") && !Shown("normalButton"));
}

TEST_F(EventMechanicsTest, TheStarWindowShowsAPaidBonusOnceAndForgetsTheCountOvernight) {
  ReachHome(Progress(Star, 6, {{"StarEventUnlock", 1}}));
  Prefs::SetString("LastClaimDate", "20260901");
  Data::instance->SelectStage(Star, 0, StageLevel::Easy);
  // Four clears reach the first goal of 4, so the window counts towards the next one at 6: two
  // remain and the slider stands at 4/6. After the night the count is 0 and four remain until the
  // first goal.
  for (int clear = 0; clear < 4; ++clear) Data::instance->StageClear();
  Open(Star);
  EXPECT_EQ(TextOf(window, "dailyStarRemainText1"), "あと2回");
  EXPECT_FALSE(Shown("starRewardGetPanel"));
  // The panel is still hidden after the half second that Open waits, so it needs this time before
  // it can be closed.
  Wait(0.6);
  EXPECT_FLOAT_EQ(dynamic_cast<Slider&>(Field(window, "dailyStarSlider1")).Value(), 4 / 6.0f);
  Press("CloseStarRewardGetPanel");
  Press("CloseDailyStarRewardPanel");

  Do({{"do", "skip"}, {"seconds", 86400}});
  Open(Star);
  EXPECT_EQ(TextOf(window, "dailyStarRemainText1"), "あと4回");
  // The reward was shown the day before, so neither panel may come back.
  EXPECT_FALSE(Shown("dailyStarRewardPanel") || Shown("starRewardGetPanel"));
}

TEST_P(Tour, EventMechanics) {
  std::vector<Milestone> clears{{Beginner, 0, StageLevel::Easy}, {Beginner, 2, StageLevel::Easy}};
  for (const auto& [type, count] : {std::pair(Star, 6), {Xmas, 4}, {Halloween, 4}, {SeaSummer, 6}}) {
    for (int stage = 0; stage < count; ++stage) clears.push_back({type, stage, StageLevel::Easy});
  }
  Json save = Cleared(clears);
  save["ForgeOpen"] = 1;
  ReachHome(LateSave(save));
  Prefs::SetString("LastClaimDate", "20260901");
  // Writes the state of four star clears straight into the preferences instead of playing them.
  // This has to happen after ReachHome and before the Star window opens.
  Prefs::SetInt("DailyStarClearCount", 4);
  Prefs::SetInt("DailyStarClearNewCountFlag", 1);
  Prefs::SetInt("DailyStarShowRewardGetPanel", 1);
  Press("EventSelectWindow.CheckEvent");
  DismissPrompts();
  for (const StageType type : {Robot, Forge, Beginner, Star, Anniversary, Xmas_J, HebiYear, Xmas, Halloween,
                               SeaSummer, Tower, Princess}) {
    const std::string name(FamilyOf(type).window);
    // The windows from here on are reached through the other panel. It is switched once, so the
    // modes before HebiYear have to stay ahead of it in the list.
    if (type == HebiYear) Press("ShowPermanentPanel");
    // Some windows open through a button that checks first and others directly, so the one that
    // can be pressed is taken.
    Press(name + (CanPress(name + ".CheckOpen") ? ".CheckOpen" : ".OpenWindow"));
    DismissPrompts();
    Wait(1);
    for (const char* panel :
         {"TryUnlockEventStage", "CloseDialog", "CloseStarRewardGetPanel", "CloseDailyStarRewardPanel"}) {
      if (!CanPress(panel)) continue;
      // Inspected before the press, because the press takes the panel away.
      Inspect(Format("event-{0}-{1}", NameOf(type), panel));
      Press(panel);
    }
    Inspect(Format("event-{0}", NameOf(type)));
    for (const char* view : {"SpecialOpen", "OnChangeButtonClicked"}) {
      if (!CanPress(view)) continue;
      Press(view);
      Wait(1);
      Inspect(Format("event-{0}-{1}", NameOf(type), view));
    }
    // Beginner is visited without an exchange. For the others the first CloseWindow closes the
    // exchange and the one below closes the event window.
    if (type != Beginner) {
      Press("OpenExchange");
      Press("CloseWindow");
    }
    Press("CloseWindow");
  }
}

}  // namespace
}  // namespace vm
