/*
 * Checks that the login bonuses, missions, achievements and presents pay what they should, once,
 * and on the right days. The tests start the game from a prepared save, claim through buttons or
 * direct calls, and compare the wallet, the saved keys and the state of the buttons. Time is moved
 * by hand: ReloadHome advances the clock and then loads the home scene, and it is this load that
 * turns the day. A claim therefore shows its effect on the next day only after a reload.
 */
#include "game/rewards/RewardBoxIWindow.h"
#include "platform/Clock.h"
#include "support/GameTest.h"

namespace vm {
namespace {

constexpr double kDay = 86400;

class RewardsTest : public GameTest {
 protected:
  /// As after a battle.
  void ReloadHome(double laterBy = 0) {
    // The clock moves before the scene loads, so that the load already sees the new date. With 0
    // the scene is reloaded on the same day.
    Clock::Advance(laterBy);
    Engine::Get().LoadScene("Title");
    Wait(0.5);
    DismissPrompts();
  }
  // Gold, experience, tickets, iron tokens, star tokens and stored cards, in this order, which the
  // tests rely on. Health and skins are not part of it and are checked apart.
  static std::vector<int> Wallet() {
    const Data& data = *Data::instance;
    return {data.playerGold,      data.playerEXP,        data.playerTicket,
            data.playerIronToken, data.playerStarToken2, PlayerDeckData::GetTotalStorageCardCount()};
  }
  // Gold, experience and tickets start at zero, so their later amounts are exactly what was paid.
  const Json penniless = LateSave({{"Player_Gold", 0}, {"Player_EXP", 0}, {"Player_Ticket", 0}});
};

TEST_F(RewardsTest, AWeekOfLoginsPaysBothSeriesOnceADayAndThenEnds) {
  ReachHome(penniless);
  const int health = Data::instance->GetMaxHp();
  for (int day = 0; day < 7; ++day) {
    Press("DailyLoginBonus.Open");
    Press("DailyLoginBonus.OnClaimButtonClicked");
    // The preview of the second day is closed on the first day alone.
    if (day == 0) Press("CloseSecondDayPreview");
    ReloadHome();
    Press("OnAnimTapped");
    Press("SevenDayLoginBonus.OnClaimButtonClicked");
    ReloadHome();
    // After both claims and a reload on the same day, neither bonus may be offered again.
    EXPECT_FALSE(CanPress("DailyLoginBonus.Open") || CanPress("OnAnimTapped")) << day;
    ReloadHome(kDay);
  }
  // The last pass of the loop has moved on to an eighth day, on which both series are over.
  EXPECT_FALSE(CanPress("DailyLoginBonus.Open") || CanPress("OnAnimTapped"));
  EXPECT_THAT(Wallet(), testing::ElementsAre(100 + 400, 110 + 15, 5, 0, 0, testing::_));
  EXPECT_EQ(Data::instance->GetMaxHp(), health + 2);
  EXPECT_EQ(Prefs::GetInt("SpecialSkin"), 1);
  // Seven days were played, yet the progress stands at 5.
  EXPECT_EQ(Prefs::GetInt("FiveDayMissionProgress"), 5);
}

TEST_F(RewardsTest, ACompletedSeriesThatNeverPaidTheSkinEarnsItAndTheTitleNoLongerOffersTheBonus) {
  Launch(LateSave({{"LoginDay", 7}, {"RewardClaimed_6", 1}}));
  // Reads off what was logged so far, so that the check below looks at what follows the press.
  Events("log");
  Press("OnStartButtonClicked");
  EXPECT_THAT(Events("log").dump(), testing::Not(testing::HasSubstr("Today's reward is already claimed")));
  EXPECT_EQ(Prefs::GetInt("SpecialSkin"), 1);
  EXPECT_TRUE(Data::instance->jobSkinData.IsUnlockedSkin(0, 4));

  // A new folder keeps the skin earned above out of this second save, which differs from the first
  // in LoginDay alone.
  options.dataFolder = folder / "unfinished";
  ReachHome(LateSave({{"LoginDay", 6}, {"RewardClaimed_6", 1}}));
  EXPECT_FALSE(Prefs::HasKey("SpecialSkin")) << "an unfinished series earns nothing";
}

TEST_F(RewardsTest, TheDayTurnsAtLocalMidnightAlsoOnTheDayTheClocksChange) {
  // Kept as a string of its own, because setenv may invalidate what getenv returned. The zone
  // belongs to the whole process, so it is put back at the end for the tests that follow.
  const std::string zone = std::getenv("TZ") ? std::getenv("TZ") : "UTC";
  setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  // Makes the C library take up the changed TZ.
  tzset();
  options.manualClock = "2026-11-01T00:30:00";  // This day has 25 hours.
  ReachHome(penniless);
  Call("DailyLoginBonus", "OnClaimButtonClicked");
  // From 00:30, 24 hours lead to 23:30 on the same date, because an hour is repeated that night.
  // The claim must still stand.
  ReloadHome(kDay);
  EXPECT_EQ(Prefs::GetInt("TodayRewardClaimed"), 1);
  // One more hour leads to 00:30 on 2 November.
  Clock::Advance(3600);
  Wait(1);
  EXPECT_EQ(Prefs::GetString("LastClaimDate"), "20261101") << "only a load of the home scene turns the day";
  ReloadHome();
  EXPECT_EQ(Prefs::GetInt("TodayRewardClaimed"), 0);
  EXPECT_EQ(Prefs::GetInt("FiveDayMissionProgress"), 2);
  setenv("TZ", zone.c_str(), 1);
  tzset();
}

// Going back a day gives a different date, which is enough to clear the claims of the day. The
// last login keeps its later date and the five-day progress stays at 1, so turning the clock back
// gains no day.
TEST_F(RewardsTest, AClockSetBackResetsTheDayButNotTheLastLogin) {
  ReachHome(penniless);
  Call("DailyLoginBonus", "OnClaimButtonClicked");
  Call("DailyMissionWindow", "OnMissionButtonClicked", {0});
  const std::string lastLogin = Prefs::GetString("LastLoginDate");
  ReloadHome(-kDay);
  EXPECT_EQ(Prefs::GetInt("TodayRewardClaimed"), 0);
  EXPECT_FALSE(Data::instance->DailyMissionClaimed[0]);
  EXPECT_EQ(Prefs::GetString("LastLoginDate"), lastLogin);
  EXPECT_EQ(Prefs::GetInt("FiveDayMissionProgress"), 1);
}

TEST_F(RewardsTest, NoGiftPaysTwice) {
  options.manualClock = "2026-04-01T09:00:00";
  ReachHome(LateSave({{"OpenPackResult", 3}, {"ForgeUnlock", 1}, {"LoginDay", -4}, {"SevenLogin_Day", -3}}));
  Call("MissionWindow", "OpenMisson");
  // The claims are called directly and not through their buttons, so a hidden button can't stand
  // in for the check: the method itself has to refuse the second time.
  const std::tuple<const char*, const char*, Json> kClaims[] = {
      {"DailyLoginBonus", "OnClaimButtonClicked", {}},
      {"SevenDayLoginBonus", "OnClaimButtonClicked", {}},
      {"NewYear2026Reward", "OnReceiveButton", {}},
      {"DailyMissionWindow", "OnMissionButtonClicked", {0}},
      {"MissionWindow", "OnButtonClicked", {0}},
      {"MissionWindow", "OnClickReceiveForgeUnlockReward", {}},
      {"MissionItem", "ReceiveReward", {}},
      {"RewardBoxIWindow", "OnReceiveDailyRandomTicketButtonClick", {}},
      {"RewardBoxIWindow", "OnReceiveOpenPackButtonClicked", {}},
      {"RewardBoxIWindow", "OnReceiveSpecialCompensation", {}},
      {"RewardBoxIWindow", "OnReceiveStarTokenCompensation", {}},
  };
  for (const auto& [component, claim, arguments] : kClaims) {
    const auto before = Wallet();
    const int commits = Prefs::CommitCount();
    Call(component, claim, arguments);
    const auto paid = Wallet();
    EXPECT_NE(paid, before) << claim;
    Call(component, claim, arguments);
    EXPECT_EQ(Wallet(), paid) << claim;
    // One commit for both calls together: the first saves everything it changes at once, and the
    // refused second one saves nothing.
    EXPECT_EQ(Prefs::CommitCount(), commits + 1) << claim;
  }
  EXPECT_EQ(PlayerDeckData::GetStorageCardNum(202), 2);
}

TEST_F(RewardsTest, MilestonesComeInOrderAndTheArrowKeysNeedTheDebugFlag) {
  // The tower counts as cleared on Easy and Hard, but not on Normal.
  ReachHome(Cleared({{StageType::Special, 0, StageLevel::Easy},
                     {StageType::Special, 0, StageLevel::Normal},
                     kLessonsDone,
                     {StageType::Tower, 0, StageLevel::Easy},
                     {StageType::Tower, 0, StageLevel::Hard}}));
  EXPECT_TRUE(Field("MissionWindow", "pottiImage").Active());
  Press("OpenMisson");
  EXPECT_EQ(TextOf("MissionWindow", "stageTexts"), " 4");
  Tap(Field("MissionWindow", "stageButtons", 0));
  Press("CloseMissionDialog");
  EXPECT_EQ(Data::instance->playerTicket, 3);
  EXPECT_FALSE(Field("MissionWindow", "pottiImage").Active());

  const Node& next = Field("MissionWindow", "stageButtons", 1);
  // Two presses of Up must do nothing while the flag is 0; with the flag at 1 the same presses
  // bring the next milestone's button up, ready to be pressed.
  for (const int debugFlag : {0, 1}) {
    Prefs::SetInt("DebugFlag", debugFlag);
    for (int presses = 0; presses < 2; ++presses) Do({{"do", "key"}, {"name", "Up"}});
    EXPECT_EQ(next.Shown() && next.interactable, debugFlag == 1);
  }
}

TEST_F(RewardsTest, AnAchievementOpensAtItsGoalAndUnlocksItsDeckIcon) {
  // One break short of the goal of 100, so the button is still closed; the single count below
  // completes it while the panel is open.
  ReachHome(LateSave({{"Battle_CardBreakCount", 99}, {"ExchangeCount_2", 1}}));
  Press("OpenMisson");
  Press("ShowAchievementPanel");
  EXPECT_FALSE(Field("MissionWindow", "cardBreakButton").interactable);
  EXPECT_FALSE(Field("MissionWindow", "towerExchange0Button").interactable);
  EXPECT_TRUE(Field("MissionWindow", "towerExchange3Button").interactable);
  Data::instance->CountUpCardBreak();
  Wait(0.1);
  EXPECT_EQ(TextOf("MissionWindow", "cardBreakText"), "100 / 100");
  Tap(Field("MissionWindow", "cardBreakButton"));
  EXPECT_EQ(Prefs::GetInt("CardBreak"), 1);
  EXPECT_TRUE(Field("MissionWindow", "cardBreakCompleteObj").Shown());
}

TEST_F(RewardsTest, TheLastDailyMissionNeedsTheOtherThree) {
  ReachHome(LateSave({{"ForgeUnlock", 1}}));
  // Four wins against a goal of three, to show that the text stops at 3/3.
  for (int win = 0; win < 4; ++win) Data::instance->IncrementBattleWinCount();
  Data::instance->IncrementDailyBlacksmithClearCount();
  Press("DailyMissionWindow.Open");
  EXPECT_EQ(TextOf("DailyMissionWindow", "mission2ProgressText"), "3/3");
  for (size_t mission = 0; mission < 4; ++mission) {
    // Looked at before every tap: the fourth button stays closed for missions 0 to 2 and opens
    // once those three are claimed.
    EXPECT_EQ(Field("DailyMissionWindow", "missionButtons", 3).interactable, mission == 3);
    Tap(Field("DailyMissionWindow", "missionButtons", mission));
    Press("CloseRewardDialog");
  }
  EXPECT_EQ(Data::instance->playerIronToken, 3);
  Launch();
  EXPECT_FALSE(Field("DailyMissionWindow", "DairyPotti").Active());
}

TEST_F(RewardsTest, DatedGiftsKeepTheirDates) {
  struct Case {
    const char *now, *installed;
    bool forge, star, newYear;
  };
  // The second and fourth rows differ by one minute, across the end of 13 April, and the forge
  // gift is gone. The third row has the clock in time but an installation on 12 April, which is
  // too late for that gift. The star gift is gone by 25 August, and the new year's gift is missing
  // only from the row set in 2025.
  for (const auto& [now, installed, forge, star, newYear] :
       {Case{"2025-12-31T23:59:00", "2025-12-01T12:00:00Z", true, true, false},
        {"2026-04-13T23:59:00", "2026-04-09T12:00:00Z", true, true, true},
        {"2026-04-13T12:00:00", "2026-04-12T12:00:00Z", false, true, true},
        {"2026-04-14T00:00:00", "2026-04-09T12:00:00Z", false, true, true},
        {"2026-08-25T00:00:00", "2026-04-09T12:00:00Z", false, false, true}}) {
    // Ends the running game before the next row's clock and save are set.
    pilot.reset();
    options.manualClock = now;
    Launch({{"InstallTimeStamp", installed}, {"ForgeUnlock", 1}});
    Call("RewardBoxIWindow", "Open");
    EXPECT_EQ(Field("RewardBoxIWindow", "specialCompensationReceiveButton").Shown(), forge) << now;
    EXPECT_EQ(Field("RewardBoxIWindow", "starTokenCompensationReceiveButton").Shown(), star) << now;
    EXPECT_EQ(Field("NewYear2026Reward", "receiveButton").Active(), newYear) << now;
  }
}

TEST(DailyTicket, PaysByTheOdds) {
  // Both edges of each step: of the draws 1 to 100, 80 pay one ticket, 14 pay two, 5 pay three and
  // 1 pays four.
  for (const auto& [draw, tickets] :
       {std::pair{1, 1}, {80, 1}, {81, 2}, {94, 2}, {95, 3}, {99, 3}, {100, 4}}) {
    EXPECT_EQ(DailyTicketAmount(draw), tickets) << draw;
  }
}

// The steps depend on each other, as each dialog or panel is closed before the next button is
// pressed. The clock is fixed to a date on which the new year's gift can still be received.
TEST_P(Tour, Rewards) {
  options.manualClock = "2026-04-01T09:00:00";
  ReachHome(
      LateSave({{"OpenPackResult", 3}, {"ForgeUnlock", 1}, {"SevenLogin_Day", 2}, {"Battle_WinCount", 320}}));
  const auto visit = [this](const char* button, const char* name) {
    Press(button);
    Inspect(std::string("rewards-") + name);
  };
  Inspect("rewards-home");
  visit("DailyLoginBonus.Open", "login");
  visit("DailyLoginBonus.OnClaimButtonClicked", "preview");
  Press("CloseSecondDayPreview");
  visit("OnAnimTapped", "calendar");
  Press("SevenDayLoginBonus.OnClaimButtonClicked");
  Press("OnCloseCompleteDialog");
  visit("OnReceiveButton", "new-year");
  Press("OnCloseReceivedPanel");
  visit("RewardBoxIWindow.Open", "presents");
  visit("OnReceiveDailyRandomTicketButtonClick", "ticket");
  Press("CloseTicketDialog");
  // This button is found by its label, so the label has to be in the language being played.
  Press(Localized("もどる", "Back"));
  visit("DailyMissionWindow.Open", "daily");
  Press("DailyMissionWindow.Close");
  visit("OpenMisson", "challenges");
  visit("ShowAchievementPanel", "achievements");
  visit("ShowEventPanel", "events");
  Press("CloseMisson");
  visit("FiveDailyMissionWindow.Open", "five-days");
  for (Node* day : pilot->Field("FiveDailyMissionWindow", "dayToggles")) Tap(*day);
}

}  // namespace
}  // namespace vm
