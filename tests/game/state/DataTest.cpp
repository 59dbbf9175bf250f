/*
 * Checks the player's saved state: what a first run writes, what survives a restart, how unusable
 * values are read, and the counters, records and waits built on them. Start drops the Data,
 * restarts the device and loads again, so a value checked after Start must have been stored, while
 * one checked without it may exist in memory alone. StartWith first lets a first run finish and
 * then writes chosen values over it. The fixture itself serves as Reminders and collects the
 * requested waits in a list. The clock moves by Clock::Advance or manualClock, so the tests can
 * check to the second.
 */
#include "game/state/Data.h"

#include <gmock/gmock.h>

#include <climits>

#include "platform/Clock.h"
#include "platform/Prefs.h"
#include "support/DeviceTest.h"

namespace vm {
namespace {

using namespace testing;

class DataTest : public DeviceTest, public Reminders {
 protected:
  /// Starts the game again on whatever is saved.
  Data& Start() {
    // The old Data must be gone before the device under it restarts. The reminders are attached
    // after InitialProcess, so a request made during loading would not be recorded.
    data.reset();
    RestartDevice();
    data.emplace().InitialProcess();
    data->reminders = this;
    return *data;
  }

  /// Starts on a finished first run with these values written over it.
  Data& StartWith(const std::map<std::string, Prefs::Value>& values) {
    // Finishes a first run, so that the second Start finds a game already begun. Otherwise that
    // Start would be the first run itself and write its own defaults, such as 600 gold, over the
    // given values.
    Start();
    for (const auto& [key, value] : values) {
      // A value holds exactly one type, so one of the three lines writes it, in that type. The
      // type matters: the number 0 and the text \"0\" are read differently as the Init mark.
      if (const int* number = std::get_if<int>(&value)) Prefs::SetInt(key, *number);
      if (const auto* text = std::get_if<std::string>(&value)) Prefs::SetString(key, *text);
      if (const float* number = std::get_if<float>(&value)) Prefs::SetFloat(key, *number);
    }
    return Start();
  }

  // Chooses a stage and clears it at once, without a battle. StageClear works on the stage chosen
  // last.
  void Clear(StageType type, int stageID, StageLevel level = StageLevel::Easy) {
    data->SelectStage(type, stageID, level);
    data->StageClear();
  }

  void SetGachaAdNotification(int seconds) override { reminded.emplace_back("pack", seconds); }
  void SetRewardStageNotification(int seconds) override { reminded.emplace_back("gold", seconds); }

  std::optional<Data> data;
  std::vector<std::pair<std::string, int>> reminded;
};

TEST_F(DataTest, TheFirstRunCommitsWholeAndIsLoadedAgain) {
  options.language = "fr";
  Start();
  // The first run leaves its writes uncommitted until CommitIfFlushed. That they then go out in
  // one commit means a save holds either the whole first run or none of it.
  EXPECT_EQ(Prefs::CommitCount(), 0);
  Prefs::CommitIfFlushed();
  EXPECT_EQ(Prefs::CommitCount(), 1);
  Prefs::Flush();
  Prefs::CommitIfFlushed();
  EXPECT_EQ(Prefs::CommitCount(), 1) << "something was left for a second transaction";
  // Copied before the restart, to show that the first deck is loaded again and not dealt anew.
  const auto deck = PlayerDeckData::deckCardList();

  Start();
  EXPECT_EQ(data->playerGold, 600);
  EXPECT_EQ(data->playerHandNum, 5);
  EXPECT_EQ(data->playerStamina, 35);
  EXPECT_EQ(data->tutorialProgress(), 5);
  // Exact equality holds because the test's clock stands still unless it is moved.
  EXPECT_EQ(data->InstallTimeStamp(), Clock::UtcNow());
  EXPECT_THAT(data->jobUnlocks, ElementsAre(1, 0, 0, 0, 0, 1, 1, 0, 0));
  EXPECT_THAT(PlayerDeckData::deckCardList(), AllOf(Not(IsEmpty()), Eq(deck)));
  // French has no texts of its own here, so the game falls back to English.
  EXPECT_EQ(nowLanguage(), kEnglish);
}

// The mark must be the number 0 to bring back the 600 gold of a first run. The text \"0\" and the
// fraction 0.0 look alike but leave the saved 1234 in place.
TEST_F(DataTest, OnlyAMarkOfTheNumberZeroStartsASavedGameAnew) {
  const struct {
    Prefs::Value mark;
    int gold;
  } cases[] = {{0, 600}, {1, 1234}, {-3, 1234}, {"1", 1234}, {"0", 1234}, {"", 1234}, {0.0f, 1234}};
  for (size_t index = 0; index < std::size(cases); ++index) {
    data.reset();
    // Each case has a folder of its own, so no save is carried from one case to the next. Data is
    // dropped first, while its own folder is still the current one.
    options.dataFolder = folder / std::to_string(index);
    EXPECT_EQ(StartWith({{"Init", cases[index].mark}, {"Player_Gold", 1234}}).playerGold, cases[index].gold)
        << "case " << index;
  }
}

TEST_F(DataTest, AJapaneseDeviceStartsInJapaneseWithPlainStamina) {
  options.language = "ja";
  // A device set to another language starts with 35, as the test of the first run shows.
  EXPECT_EQ(Start().playerStamina, 15);
  EXPECT_EQ(nowLanguage(), kJapanese);
}

TEST_F(DataTest, CountersGoNegativeButNeverWrapAndAreLoadedAgain) {
  // 600 - 700 gives -100: gold may fall below zero. The special ticket further down is different
  // and stops at 0.
  Start().ChangePlayerGold(-700);
  data->ChangePlayerEXP(INT_MAX);
  // One more than INT_MAX must stay at INT_MAX and not turn negative.
  data->ChangePlayerEXP(1);
  // Each token gets an amount of its own, 100 plus its number, so two tokens that shared a key
  // would be noticed: number 21 must read 121 and number 9 must read 109.
  for (const TokenInfo& info : Tokens()) data->ChangeToken(info.token, 100 + static_cast<int>(info.token));
  data->ChangePlayerSPTicket(-500);
  data->ChangePlayerIronToken(INT_MIN);
  // The second subtraction would pass INT_MIN and must stop there.
  data->ChangePlayerIronToken(INT_MIN);

  Start();
  EXPECT_EQ(data->playerGold, -100);
  EXPECT_EQ(data->playerEXP, INT_MAX);
  EXPECT_EQ(data->playerSPTicket, 0);
  EXPECT_EQ(data->playerIronToken, INT_MIN);
  EXPECT_EQ(data->playerStarToken2, 121);
  EXPECT_EQ(Prefs::GetInt("player_XmasToken"), 109);
}

TEST_F(DataTest, NonsenseInTheSaveFallsBackAndIsLeftAlone) {
  const std::string shortSkins =
      R"({"JobSkins":[{"JobType":44,"UnlockSkins":[true,true,true,true],"SelectedSkinIndex":-3}]})";
  StartWith({{"Player_Job", 77},
             {"Job_Skins", shortSkins},
             {"DrawnCardHistory", "4,x,,99999999999,2"},
             {"Shop_BuyCount", -50},
             {"Shop_Ad_Card_Pack_Time", "noon"},
             {"Exchange_MaxHp_Count", INT_MAX},
             {"Axe_Level", 0},
             {"UnlockJob_5", 0}});
  EXPECT_EQ(data->PlayerJobIndex(), 0);
  // Job 5 is open from the first run, so a stored 0 cannot close it.
  EXPECT_TRUE(data->jobUnlocks[5]);
  EXPECT_EQ(data->jobSkinData.GetJobSkin(77).SelectedPicture({"first", "second"}), "first");
  // The saved list has a single entry, yet the record for job 8 exists: missing entries are filled
  // in while loading.
  EXPECT_EQ(data->jobSkinData.GetJobSkin(8).JobType, JobType::Summoner);
  // The word, the gap and the number too large for an int are dropped, while the readable 4 and 2
  // are kept, in rising order.
  EXPECT_THAT(data->drawnCardHistory, ElementsAre(2, 4));
  EXPECT_EQ(data->GetShopBuyLevel(), 1);
  // A time that can't be read counts as no wait, so the pack is open and the player isn't shut
  // out.
  EXPECT_TRUE(data->IsOpenShopAdCardPack());
  // The extra health is added to a base value, and the sum stops at INT_MAX instead of wrapping
  // round.
  EXPECT_EQ(data->GetMaxHp(), INT_MAX);
  EXPECT_EQ(data->GetWeaponLevel("Axe"), 1);
  // Loading corrects the values in memory only. The save still holds exactly what was written.
  EXPECT_EQ(Prefs::GetInt("Player_Job"), 77);
  EXPECT_EQ(Prefs::GetString("Job_Skins"), shortSkins);
}

TEST_F(DataTest, TheSkinRecordKeepsItsFormAndEarnedSkinsOutliveItsLoss) {
  Start();
  // Compares the whole text, because saves already written depend on these names, their order and
  // the number of skins.
  EXPECT_EQ(
      Prefs::GetString("Job_Skins"),
      R"({"JobSkins":[)"
      R"({"JobType":0,"UnlockSkins":[true,true,true,true,false,false,false],"SelectedSkinIndex":0},)"
      R"({"JobType":1,"UnlockSkins":[false,true,true,true,true,false,false],"SelectedSkinIndex":0},)"
      R"({"JobType":2,"UnlockSkins":[false,true,true,true,true,true,false],"SelectedSkinIndex":0},)"
      R"({"JobType":3,"UnlockSkins":[false,true,true,true,true,false,false],"SelectedSkinIndex":0},)"
      R"({"JobType":4,"UnlockSkins":[false,true,true,true,true,false,false],"SelectedSkinIndex":0},)"
      R"({"JobType":5,"UnlockSkins":[true,true,true,true,true,false,false],"SelectedSkinIndex":0},)"
      R"({"JobType":6,"UnlockSkins":[true,true,true,true,true,false,false],"SelectedSkinIndex":0},)"
      R"({"JobType":7,"UnlockSkins":[false,true,true,true,false,false,false],"SelectedSkinIndex":0},)"
      R"({"JobType":8,"UnlockSkins":[false,false,false,false,false,false,false],"SelectedSkinIndex":0}]})");
  data->jobSkinData.SwitchSkin(0, 2);
  // Skin 4 of job 0 is still locked, so this call changes nothing and the choice stays at 2.
  data->jobSkinData.SwitchSkin(0, 4);
  EXPECT_THAT(Prefs::GetString("Job_Skins"),
              StartsWith(R"({"JobSkins":[{"JobType":0,"UnlockSkins":[true,true,true,true,false,false,false],)"
                         R"("SelectedSkinIndex":2},{"JobType":1,"UnlockSkins":[false,true,)"));
  EXPECT_EQ(Start().jobSkinData.GetJobSkin(0).SelectedSkinIndex, 2);

  // The skin record can't be read at all. Job 7 with its first skin and the special skin of job 0
  // come back from their own marks, CookUnlock and SpecialSkin.
  StartWith({{"Job_Skins", "{broken"}, {"CookUnlock", 1}, {"SpecialSkin", 1}});
  EXPECT_TRUE(data->jobUnlocks[7]);
  EXPECT_TRUE(data->jobSkinData.IsUnlockedSkin(7, 0));
  EXPECT_TRUE(data->jobSkinData.IsUnlockedSkin(0, 4));

  // An entry without a JobType belongs to the job at its place in the list, so the third one is
  // job 2. Its saved unlock of skin 0 is joined with the job's defaults, skins 1 to 5, and the
  // five values are extended to seven.
  StartWith({{"Job_Skins", R"({"JobSkins":[{},7,{"UnlockSkins":[true,false,false,false,false]}]})"}});
  EXPECT_THAT(data->jobSkinData.GetJobSkin(2).UnlockSkins, ElementsAre(1, 1, 1, 1, 1, 1, 0));
  EXPECT_THAT(Prefs::GetString("Job_Skins"),
              HasSubstr(R"({"JobType":2,"UnlockSkins":[true,true,true,true,true,true,false],)"));
}

TEST_F(DataTest, PackLevelsFollowTheirDraws) {
  using enum CardPackType;
  // A level takes 4 draws for Normal, 3 for AD and 1 for tickets. Normal at 35 draws: 35 / 4 = 8,
  // plus 1 is level 9, with one draw to go until 36. Level 10 is the last, and -1 says that no
  // level follows.
  const struct {
    CardPackType type;
    int draws, level, next;
  } cases[] = {{Normal, 0, 1, 4},         {Normal, 3, 1, 1},    {Normal, 4, 2, 4},
               {Normal, 35, 9, 1},        {Normal, 36, 10, -1}, {AD, 26, 9, 1},
               {AD, 27, 10, -1},          {Ticket, 0, 1, 1},    {Ticket2, 8, 9, 1},
               {Ticket3, INT_MAX, 10, -1}};
  Start();
  for (const auto& [type, draws, level, next] : cases) {
    // All three counters get the same number, so the result depends on the pack's type alone.
    data->shopBuyCount = data->shopAdCount = data->shopTicketCount = draws;
    EXPECT_EQ(data->GetShopLevel(type), level) << draws;
    EXPECT_EQ(data->GetNextShopLevel(type), next) << draws;
  }

  // The third draw is still level 1, and a ticket draw doesn't set the mark either. The fourth
  // bought draw reaches level 2, and LevelUpGacha takes that level.
  StartWith({{"Shop_BuyCount", 2}}).ShopBuyCountUp();
  data->ShopTicketCountUp();
  EXPECT_FALSE(Prefs::HasKey("LevelUpGacha"));
  data->ShopBuyCountUp();
  EXPECT_EQ(Prefs::GetInt("LevelUpGacha"), 2);
}

TEST_F(DataTest, ACardIsExchangedOnce) {
  EXPECT_TRUE(Start().ExchangeCard(1, 3));
  EXPECT_FALSE(data->ExchangeCard(1, 3));
  // The key joins the two numbers: 1 and 3 give 103.
  EXPECT_EQ(Prefs::GetInt("Exchange_Card_103"), 1);
}

TEST_F(DataTest, TheFirstChosenFamilyNamesTheStage) {
  EXPECT_EQ(Start().CurrentStageKey(), "0_0_0");
  // The key reads stage, level, family. The level is written as its number, so Forge15 appears as
  // 35.
  data->SelectStage(StageType::Tower, 1, StageLevel::Forge15);
  EXPECT_EQ(data->CurrentStageKey(), "1_35_5");
  // Tower is still chosen, but the second family comes before it in the order of the check, so
  // stage and family change while the level stays.
  data->nowSecondStageID = 3;
  EXPECT_EQ(data->CurrentStageKey(), "3_35_6");
}

TEST_F(DataTest, ClearsRepeatAndAResetTakesBackOneOfEach) {
  StartWith({{"ClearStages", "0_0_0,2_1_21,7_0_21"}});
  Clear(StageType::Normal, 0);
  Clear(StageType::Toho, 2, StageLevel::Normal);
  Clear(StageType::Toho, 6);
  // The list holds 2_1_21 twice by now. The reset removes the first of the two and the single
  // 6_0_21, but leaves 7_0_21. That is why stage 2 still counts as cleared after the restart and
  // stage 6 does not.
  data->ResetTohoClears_AllLevels();
  EXPECT_EQ(Prefs::GetString("ClearStages"), "0_0_0,7_0_21,0_0_0,2_1_21");
  EXPECT_FALSE(data->IsClearStage(6, StageLevel::Easy, StageType::Toho));
  EXPECT_TRUE(Start().IsClearStage(2, StageLevel::Normal, StageType::Toho));
  // The list has 0_0_0 twice, but one was written straight into the save. This count rises with
  // StageClear and is not taken from the list.
  EXPECT_EQ(data->NormalStage0ClearCount(), 1);
}

TEST_F(DataTest, RecordsOnlyRiseAndOnlyAHigherScoreIsNew) {
  StartWith({{"Stage_High_Score_0_0_28", 50}}).SelectStage(StageType::NewYearScore, 0, StageLevel::Easy);
  EXPECT_FALSE(data->SetStageHighScore(49));
  // Equalling the record is accepted, but it isn't a new score. That takes 51.
  EXPECT_TRUE(data->SetStageHighScore(50));
  EXPECT_FALSE(data->isNewScore);
  EXPECT_TRUE(data->SetStageHighScore(51));
  EXPECT_TRUE(data->isNewScore);
  data->SetStageClearTurn(9);
  data->SetStageClearTurn(4);
  // The turn record rises like the score, so the later 4 doesn't replace the 9.
  EXPECT_EQ(data->StageClearTurn("0_0_28"), 9);
}

TEST_F(DataTest, TheFourthAndSixthStarClearOfADayPay) {
  StartWith({{"LastClaimDate", "20260301"}});
  // Clearing stage 4 must not count towards the day. If it did, the first token would come with
  // the third pass of the loop and not with the fourth.
  Clear(StageType::Star, 4);
  std::vector<int> tokens;
  for (int clear = 0; clear < 7; ++clear) {
    Clear(StageType::Star, 5);
    tokens.push_back(data->playerStarToken2);
  }
  EXPECT_THAT(tokens, ElementsAre(0, 0, 0, 1, 1, 2, 2));
  // A day later the count starts again, so this clear is number 1 and not number 8.
  Clock::Advance(86'400);
  Clear(StageType::Star, 0);
  EXPECT_EQ(Prefs::GetInt("DailyStarClearCount"), 1);
}

TEST_F(DataTest, TheGoldStageAndTheFreePackCloseForTheirWaits) {
  Start().PlayRewardStage();
  EXPECT_EQ(data->RemainingRewardStage(), 1);
  data->PlayRewardStage();
  data->ShowShopAdCardPack();
  // Only the play that uses up the gold stage asks for a reminder. The first play, with one left,
  // asked for none.
  EXPECT_THAT(reminded, ElementsAre(Pair("gold", 21600), Pair("pack", 7200)));
  Clock::Advance(7199);
  EXPECT_FALSE(data->IsOpenShopAdCardPack());
  // Brings the total to 21599 seconds: past the pack's 7200, but one second short of the gold
  // stage's 21600.
  Clock::Advance(21599 - 7199);
  EXPECT_TRUE(data->IsOpenShopAdCardPack());
  EXPECT_FALSE(data->IsOpenRewardStage());
  Clock::Advance(1);
  EXPECT_EQ(data->RemainingRewardStage(), 2);
  data->PlayRewardStage();
  // After the wait the count begins anew, so this play is the first and not the third.
  EXPECT_EQ(data->CountPlayRewardCoinStage(), 1);
}

TEST_F(DataTest, StaminaRefillsTenMinutesAfterItsClock) {
  StartWith({{"Player_Stamina", 3}, {"StaminaRecoveryTime", "03/01/2026 08:51:00"}}).StaminaUpdater();
  // The saved time plus ten minutes is 09:01:00 and the clock stands at 09:00:00, which leaves 60
  // seconds.
  EXPECT_EQ(data->GetStaminaRecoveryTime(), 60);
  EXPECT_EQ(data->playerStamina, 3);
  Clock::Advance(60);
  data->StaminaUpdater();
  // The whole bar is filled at once, from 3 to 15, and the saved time goes back to the earliest
  // date, which stands for no wait running.
  EXPECT_EQ(Prefs::GetInt("Player_Stamina"), 15);
  EXPECT_EQ(Prefs::GetString("StaminaRecoveryTime"), "01/01/0001 00:00:00");
}

TEST_F(DataTest, TheQuestAllowanceSurvivesARestartButNotTheDay) {
  Start().ResetDailyQuestCount();
  data->dailyImmediateQuestRemaining = 1;
  data->Save();
  EXPECT_EQ(Start().dailyImmediateQuestRemaining, 1);
  // Takes effect with the next Start, which restarts the device. Midnight is the first moment of
  // the new day, so the full allowance of 3 is back.
  options.manualClock = "2026-03-02T00:00:00";
  EXPECT_EQ(Start().dailyImmediateQuestRemaining, 3);
}

TEST_F(DataTest, TheDailyResetForgetsWinsClaimsAndTheSkip) {
  StartWith({{"DailyMissionClaimed_3", 1}, {"DailyBlacksmithAdSkipUsed", 1}}).LoadBlacksmithAdSkipStatus();
  data->IncrementBattleWinCount();
  // With a smithy stage chosen, a win counts in both daily counters, so two wins give 2 and 1.
  data->nowBlackSmithStageID = 0;
  data->IncrementBattleWinCount();
  EXPECT_EQ(std::pair(data->DailyClearCount, data->DailyBlacksmithClearCount), std::pair(2, 1));
  data->ResetDailyCounts();
  EXPECT_EQ(data->DailyClearCount + data->DailyBlacksmithClearCount, 0);
  EXPECT_FALSE(data->DailyBlacksmithAdSkipUsed || Prefs::HasKey("DailyMissionClaimed_3"));
  // The lifetime count of wins is not a daily value and outlasts the reset.
  EXPECT_EQ(Prefs::GetInt("Battle_WinCount"), 2);
}

TEST_F(DataTest, EventsAreLostUntilTheServiceIsReady) {
  Start();
  std::vector<std::string> sent;
  // Listening starts before the service is ready, so an event that slipped out early would end up
  // in sent and fail the last check.
  Analytics::Current().listener = [&](const AnalyticsEvent& event) { sent.push_back(event.Json()); };
  data->LogEventOpen();
  data->SendStageClear("Sea", 0);
  // Of the two early events, the stage clear alone leaves a complaint. The open event is dropped
  // without a word.
  EXPECT_THAT(complaints, ElementsAre("Firebase not ready. StageClear skipped: Sea"));
  data->InitFirebase();
  data->SendBattleDefeat("森", "Hard", 1, 12, true);
  EXPECT_THAT(sent, ElementsAre(R"({"name":"battle_defeat","parameters":{"stage":"森","level":"Hard",)"
                                R"("progress":1,"turn":12,"special_defeat":1}})"));
}

}  // namespace
}  // namespace vm
