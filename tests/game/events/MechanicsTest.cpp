/*
 * Drives the event windows of a launched game and checks what each one pays, takes, saves and
 * shows. A test seeds a save, goes to the home screen, opens a window and then compares card
 * counts, wallet values, texts and preference keys. Much of the granting happens while a window
 * opens, so several tests open the same window twice to prove that nothing is paid or taken again.
 * The last test walks through a table of windows and captures each step.
 */
#include "game/events/blacksmith/Weapon.h"
#include "game/state/TimeQuestManager.h"
#include "platform/Clock.h"
#include "support/GameTest.h"

namespace vm {
namespace {

using enum StageLevel;
constexpr const char* kSmithy = "BlackSmithStageSelectWindow";
constexpr const char* kBoard = "TohoStageSelectWindow";

class MechanicsTest : public GameTest {
 protected:
  // Half a second passes after the call, so that checks and presses run on a window that has had
  // time to open.
  void Open(std::string_view window) {
    Call(window, "OpenWindow");
    Wait(0.5);
  }
  static int Owned(int serial) { return PlayerDeckData::GetStorageCardNum(serial); }
};

// The two scores add up to 2000 + 1899 = 3899, and that total, not either score alone, decides
// which cards are granted.
TEST_F(MechanicsTest, ATotalGrowsTheHighestOwnedTierCardOnce) {
  ReachHome(LateSave({{"Stage_High_Score_0_0_4", 2000},
                      {"Stage_High_Score_2_0_4", 1899},
                      {"StorageCards_107", 1},
                      {"StorageCards_106", 1}}));
  for (int openings = 0; openings < 2; ++openings) Open("EventStageSelectWindow");
  EXPECT_EQ(TextOf("EventStageSelectWindow", "stageScoreText4"), "3899");
  EXPECT_TRUE(Field("EventStageSelectWindow", "Score4IconImage").Active());
  // Card 107, the higher of the two owned, has become 108, and 106 is untouched. Growing again at
  // the second opening would have changed this row.
  EXPECT_THAT((std::vector{Owned(106), Owned(107), Owned(108), Owned(109)}),
              testing::ElementsAre(1, 0, 1, 0));
  // At 3899 the second and fourth rewards are marked as given and the fifth is not.
  EXPECT_TRUE(Prefs::HasKey("Event2ndCard") && Prefs::HasKey("Event4thCard") &&
              !Prefs::HasKey("Event5thCard"));
}

TEST_F(MechanicsTest, TheThirdFireworkTakesTheFirstTwoBackOnce) {
  // Three copies of 120 and two of 121 show that the whole holding is taken, not one copy of each.
  ReachHome(LateSave({{"Stage_High_Score_1_0_7", 10500}, {"StorageCards_120", 3}, {"StorageCards_121", 2}}));
  Open("HanabiStageSelectWindow");
  EXPECT_THAT((std::vector{Owned(120), Owned(121), Owned(122)}), testing::ElementsAre(0, 0, 1));
  // A copy gained after the exchange has to survive the next opening, which shows that the taking
  // happens once.
  PlayerDeckData::ChangeStorageCardNum(120, 1);
  Open("HanabiStageSelectWindow");
  EXPECT_EQ(Owned(120), 1);
}

TEST_F(MechanicsTest, OnePressPaysEveryScoreRewardReached) {
  ReachHome(LateSave({{"Stage_High_Score_0_0_28", 3100}}));
  Open("NewYearScoreStageSelectWindow");
  // Read after the window has opened, so that the difference below holds only what the claims pay.
  const int gold = Data::instance->playerGold;
  Press("OnRewardButtonClicked");
  // A second claim straight after the first. The text and the gold are checked after both, so a
  // repeated payment would show as more than 200.
  Call("NewYearScoreStageSelectWindow", "ClaimAllRewards");
  EXPECT_EQ(TextOf("NewYearScoreStageSelectWindow", "resultText"), "- Gold x200\n- Exp x2\n");
  EXPECT_EQ(Data::instance->playerGold, gold + 200);
}

TEST_F(MechanicsTest, ALadderPaysEachClearedRungOnceAndOffersTheNext) {
  ReachHome(LateSave(
      Cleared({{StageType::Healer, 0, Easy}, {StageType::Healer, 0, Normal}, {StageType::Healer, 0, Hard}})));
  for (int openings = 0; openings < 2; ++openings) Open("HealerStageSelectWindow");
  // Read after the second opening, so a rung that paid twice would raise this number.
  EXPECT_EQ(TextOf("HealerStageSelectWindow", "tokenText"), "4");
  // The key belongs to this ladder alone: clearing three Healer rungs must not mark the Beast one.
  EXPECT_TRUE(Prefs::HasKey("Healer3") && !Prefs::HasKey("Beast3"));
  // Rungs 0 to 2 are cleared, so index 3 is the one on offer. Cleared rungs and those further up
  // are both inactive.
  for (size_t rung = 0; rung < 9; ++rung)
    EXPECT_EQ(Field("HealerStageSelectWindow", "levelButtons", rung).Active(), rung == 3);
}

TEST_F(MechanicsTest, TheBoardPaysOneErrandAnOpeningAndFreesItsSlot) {
  Json save = Cleared({{StageType::Toho, 0, Hard}, {StageType::Toho, 0, Lunatic}});
  save.update({{"IsFirstTimeInitialized", 1},
               {"TQ_Slot_0", 10},
               {"TQ_Slot_1", 8},
               {"DailyImmediateQuestRemaining", 1}});
  ReachHome(LateSave(save));
  // Despite its name this holds playerEXP, read before either opening, so the 3 below is the gain
  // of both openings together.
  const int gems = Data::instance->playerEXP;
  Open(kBoard);
  Press("CloseAllPanels");
  Open(kBoard);
  EXPECT_EQ(Data::instance->playerEXP, gems + 3);
  EXPECT_EQ(Owned(14), 0);
  EXPECT_FALSE(Prefs::HasKey("TQ_Slot_1"));

  Tap(Field(kBoard, "trashButtons", 0));
  // Slot 1 was freed by its payment and slot 0 by the trash button, which leaves none filled.
  EXPECT_EQ(TimeQuestManager::GetFilledSlotCount(), 0);
  Data::instance->dailyImmediateQuestRemaining = 1;
  Press("OnWatchVideoForImmediateQuest");
  Press("CloseAllPanels");
  EXPECT_FALSE(Field(kBoard, "adButton").interactable);
  // The slots are counted after just over three minutes, by when two are filled again.
  Wait(181);
  EXPECT_EQ(TimeQuestManager::GetFilledSlotCount(), 2);
}

TEST(Enhancement, RollsByTheOdds) {
  for (const auto& [draw, points] :
       {std::pair{0.049f, 80}, {0.05f, 30}, {0.299f, 30}, {0.3f, 10}, {1.0f, 10}}) {
    EXPECT_EQ(RollEnhancement(draw).AddedPoint, points) << draw;
  }
}

TEST_F(MechanicsTest, AForgeBurnsForAnHourAcrossARestartAndAFullMeterCallsTheBoss) {
  // The unreadable key must not lock the dagger.
  ReachHome(LateSave({{"playerIronToken", 1},
                      {"Notify_BlackSmith", 1},
                      {"LuminaDagger_Meter", 10},
                      {"BS_Cooltime_0", "soon"}}));
  Open(kSmithy);
  Tap(Field(kSmithy, "grindButtons"));
  Field(kSmithy, "forgeStartButton").PointerDown({});
  Field(kSmithy, "forgeStartButton").PointerUp({});
  EXPECT_EQ(TextOf(kSmithy, "cooltimeTimerText"), "60:00");
  EXPECT_EQ(Events("notifications").back()["seconds"], 3600);
  // The save held a single iron token. After the start there is none for this press, so the panel
  // comes up instead.
  Press("AddIron");
  EXPECT_TRUE(Field(kSmithy, "notEnoughTokenPanel").Shown());

  // Leaves at most ten of the 3600 seconds, and the relaunch below has to pick the countdown up
  // from the save.
  Clock::Advance(3590);
  ReachHome();
  Open(kSmithy);
  // An early claim, made by a direct call. The meter must stay at 10.
  Call(kSmithy, "OnClickCooltimeClaim");
  EXPECT_EQ(Data::instance->GetWeaponMeter("LuminaDagger"), 10);
  // Carries the clock past the full hour, after which the same claim is paid.
  Wait(10);
  Press("OnClickCooltimeClaim");
  Press("CloseEnhancePanel");
  EXPECT_EQ(Data::instance->GetWeaponMeter("LuminaDagger"), 14);
  EXPECT_FALSE(Prefs::HasKey("BS_Cooltime_0"));
  // With the meter at 14 the boss button takes the place of the grind button.
  EXPECT_TRUE(Field(kSmithy, "bossButtons").Shown() && !Field(kSmithy, "grindButtons").Shown());
}

TEST_F(MechanicsTest, TheFreeSkipServesOnceADay) {
  ReachHome(LateSave({{"playerIronToken", 2}}));
  Open(kSmithy);
  // Two tokens cover one forging on each stage, so the second skip is refused because the day's
  // free one is used, not for want of iron.
  for (const int stage : {0, 1}) {
    Call(kSmithy, "OnForgeStageClicked", {stage});
    Press("OnClickForgeStart");
    Call(kSmithy, "OnClickAdSkip");
    Wait(3.1);
    // Stage 1 keeps counting down: 3600 - 3.1 = 3596.9 seconds, shown without the fraction as
    // 59:56.
    EXPECT_EQ(TextOf(kSmithy, "cooltimeTimerText"), stage == 0 ? "Complete!" : "59:56");
  }
  EXPECT_TRUE(Shows("The free finish is back tomorrow"));
  Inspect("forge-free-finish-used");
}

TEST_F(MechanicsTest, ABeatenBossRaisesItsWeaponOnceAndThatIsSaved) {
  Json save = Cleared({{StageType::BlackSmith, 1, Hard}, {StageType::BlackSmith, 2, Cataclysm}});
  save.update({{"PoisonSword_Level", 3},
               {"PoisonSword_Meter", 18},
               {"StorageCards_503", 1},
               {"StunPunch_Level", 15},
               {"LuminaDagger_Level", 12},
               {"StorageCards_460", 1}});
  ReachHome(LateSave(save));
  // The second opening must not raise anything again, and the relaunch makes the checks read what
  // was saved, not what was left in memory.
  for (int openings = 0; openings < 2; ++openings) Open(kSmithy);
  Launch();
  // Taken after the relaunch, so that it refers to the data of the newly started game.
  const Data& data = *Data::instance;
  EXPECT_THAT((std::vector{data.GetWeaponLevel("PoisonSword"), data.GetWeaponMeter("PoisonSword"),
                           data.GetWeaponLevel("StunPunch"), data.evolveCount}),
              testing::ElementsAre(4, 0, 15, 1));
  // The cards change along with the weapons: 503 is exchanged for 504, and 460 for 462.
  EXPECT_THAT((std::vector{Owned(503), Owned(504), Owned(460), Owned(462)}),
              testing::ElementsAre(0, 1, 0, 1));
}

TEST_P(Tour, Mechanics) {
  Json save = Cleared({{StageType::Beast, 0, Easy}, {StageType::Toho, 0, Lunatic}});
  save.update({{"playerIronToken", 3},
               {"Stage_High_Score_0_0_28", 12000},
               {"Stage_High_Score_0_0_7", 3200},
               {"Stage_Clear_Turn_0_5_27", 12},
               {"TQ_Slot_1", 7},
               {"TQ_Slot_2", 0},
               {"TQ_Slot_3", 4}});
  ReachHome(LateSave(save));
  // Each entry gives the first part of a window's name and the presses to make in it, in order. An
  // empty list means that the window is only opened, captured and closed.
  const std::pair<std::string, std::vector<std::string>> kVisits[] = {
      {"Event", {"CardGrowthWindow.Open", "CardGrowthWindow.Close"}},
      {"Hanabi", {"HanabiGrowthWindow.Open", "HanabiGrowthWindow.Close"}},
      {"Nemesis", {}},
      {"NewYearScore",
       {"OpenRewardListWindow", "CloseRewardListWindow", "OnRewardButtonClicked", "CloseResultPanel"}},
      {"Beast", {"CloseAllPanels"}},
      {"Healer", {}},
      {"Toho", {"CloseAllPanels", "HowTo", "CloseHowTo", "OpenScoreWindow", "CloseScoreWindow"}},
      {"BlackSmith",
       {"OpenHowTo", "NextHowTo", "NextHowTo", "NextHowTo", "LeftScrollButton", "RightScrollButton",
        IsJapanese() ? "鍛錬1" : "Forge1", "OnClickForgeStart", "AddIron", "OnClickCooltimeClaim",
        "CloseEnhancePanel"}},
  };
  for (const auto& [family, presses] : kVisits) {
    Call(family + "StageSelectWindow", "OpenWindow");
    Wait(0.5);
    Inspect("mechanic-" + family);
    for (const std::string& press : presses) {
      Press(press);
      Inspect("mechanic-" + family + "-" + press);
      // Time passes between adding the iron and the next press, which claims the forging started
      // just before.
      if (press == "AddIron") Wait(3);
    }
    Press("CloseWindow");
  }
}

}  // namespace
}  // namespace vm
