/*
 * Takes a player through the stage families: finding a family's window, starting and winning its
 * battle, and the locks, prices, waits and counters around it. Roads lists the presses that lead
 * to each family, and EveryFamily runs one test per entry, with Follow, TapFirstLevel and Player
 * carrying it from the home screen to a victory and back. The other tests put progress into a
 * save, load it with ReachHome or Launch and read the windows, often calling a window's method
 * directly instead of tapping. State is shared through the saved preferences, Data::instance and
 * the StageList of a family, so the save has to be complete before the game loads it.
 */
#include "game/battle/CharacterManager.h"
#include "game/battle/FieldManager.h"
#include "game/stages/StageSelectWindow.h"
#include "platform/Format.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace vm {
namespace {

using enum StageType;
constexpr StageLevel Easy = StageLevel::Easy, Hard = StageLevel::Hard;

/// The presses that lead from the home screen to a family's window.
struct Road {
  StageType type;
  std::vector<std::string> presses;
};

// GoogleTest finds this overload by the type of its argument and prints the family's name when a
// test fails, in place of the raw bytes of a Road.
void PrintTo(const Road& road, std::ostream* out) { *out << NameOf(road.type); }

// The presses may stop one step short of the family's window, at a screen that offers its opener,
// and Follow makes the last step. BlackSmith needs no presses at all, since its opener can be
// reached from home.
std::vector<Road> Roads() {
  const std::string quest = "DungeonWindow.CheckOpen", ex = "EXStageWindow.Open";
  const std::string events = "EventSelectWindow.CheckEvent";
  std::vector<Road> roads = {
      {Normal, {quest, "StageSelectWindow.CheckMaiQuest"}},
      {Special, {quest, "SPStageSelectWindow.OpenWindow"}},
      {Second, {quest, "SecondStageWindow.OpenWindow"}},
      {NightMare, {quest, "StageSelectWindow.CheckMaiQuest", "NightMareWindow.OpenWindow"}},
      {Challenge, {ex, "ChallengeOpen"}},
      {Beast, {ex, "JobStageOpen"}},
      {Healer, {ex, "JobStageOpen"}},
      {Event, {ex, "ScoreStageOpen"}},
      {Hanabi, {events, "ShowPermanentPanel", "OpenScoreEventPanel"}},
      {BlackSmith, {}},
  };
  // These families sit behind the permanent tab of the event window. Those in the next loop are on
  // the tab that is shown first, so they need one press less.
  for (const StageType type : {HebiYear, Xmas, Halloween, SeaSummer, Tower, Princess, Toho, Nemesis})
    roads.push_back({type, {events, "ShowPermanentPanel"}});
  for (const StageType type : {Robot, Forge, Beginner, Star, Anniversary, Xmas_J, NewYearScore, RimitBoss})
    roads.push_back({type, {events}});
  return roads;
}

/// A key that a family's first victory changes: its token, its prize, or the record it is played for.
std::string RewardKey(StageType type) {
  // The numbers at the end of a record's key are stage, level and family. Stage_Clear_Turn_0_5_27
  // is thus stage 0 at level 5 of family 27, so the key also fixes which level the test has to
  // have played.
  static const std::map<StageType, std::string> kOwnRewards = {{Event, "Stage_High_Score_0_0_4"},
                                                               {Hanabi, "Stage_High_Score_0_0_7"},
                                                               {NewYearScore, "Stage_High_Score_0_0_28"},
                                                               {Nemesis, "Stage_Clear_Turn_0_5_27"},
                                                               {Princess, "Stage_Clear_Turn_0_0_11"},
                                                               {BlackSmith, "LuminaDagger_Level"},
                                                               {Toho, "Player_EXP"},
                                                               {Beginner, "Beginner0"}};
  if (kOwnRewards.contains(type)) return kOwnRewards.at(type);
  // A family that shares its name with a token pays in that token. The rest are expected to change
  // the player's gold.
  const auto token = ParseToken(NameOf(type));
  return token ? std::string(InfoOf(*token).saveKey) : "Player_Gold";
}

TEST(StageStrip, RunsFromEndToEndAndASingleStageStandsAtTheStart) {
  EXPECT_EQ(StageSelectWindow::StripPosition(0, 8), 0);
  // Stage 7 of 8 is the far end, so the position is the index divided by the count less one: 7 / 7
  // = 1. For a single stage that divisor would be zero, and the strip must give 0 instead.
  EXPECT_EQ(StageSelectWindow::StripPosition(7, 8), 1);
  EXPECT_EQ(StageSelectWindow::StripPosition(0, 1), 0);
}

class StagesTest : public GameTest {
 protected:
  // The values in more are written last and therefore win, so a caller can take back one of the
  // unlocks made here, such as ForgeUnlock.
  static Json EverythingOpen(const Json& more = Json::object()) {
    Json save = LateSave(Cleared({{NightMare, 6, Hard}}));
    save.update({{"ForgeOpen", 1}, {"FirstGacha", 1}, {"ForgeUnlock", 1}});
    save.update(more);
    return save;
  }

  // Walks a road and opens the family's window at its end. An ASSERT leaves only this helper and
  // not the test, so callers need ASSERT_NO_FATAL_FAILURE around it to stop as well.
  void Follow(const Road& road) {
    const std::string window(FamilyOf(road.type).window);
    for (const std::string& press : road.presses) Press(press);
    // Windows differ in the name of their opening method, so each name is tried in turn. Checking
    // IsOpen every time keeps a second opener from being pressed once the window is there.
    for (const char* opener : {".CheckOpen", ".OpenWindow", ".StoryCheck"}) {
      if (!IsOpen(window) && CanPress(window + opener)) Press(window + opener);
    }
    DismissPrompts();
    ASSERT_TRUE(IsOpen(window));
    // Some families put an unlock step between their window and their levels. The others do not
    // offer this button.
    if (CanPress("TryUnlockEventStage")) Press("TryUnlockEventStage");
  }

  // Taps the first level button that is both visible and playable, and fails the test if there is
  // none.
  void TapFirstLevel(StageType type) {
    for (Node* button : pilot->Field(FamilyOf(type).window, "stageButtons")) {
      if (button->Shown() && button->Interactable()) return Tap(*button);
    }
    FAIL() << "no level can be played";
  }

  // Starts a battle through the dialog's methods, without the screen. Stage and mode must be set
  // before the start, which acts on them. The dialog may still refuse, so a caller can't take it
  // that a battle has begun.
  void Start(StageType type, int stage = 0) {
    const std::string_view dialog = FamilyOf(type).dialog;
    Call(dialog, "SetStageData", {stage});
    Call(dialog, "SetStageMode", {0});
    Call(dialog, "StageStartButton", {false});
  }

  /// Meets the rules of a job's trial.
  static void TakeJob(JobType job) {
    Data::instance->SetPlayerJob(static_cast<int>(job));
    // Fifteen cards are still accepted for a trial and sixteen are refused, so cards are taken off
    // the end of the deck until fifteen or fewer are left.
    while (PlayerDeckData::GetSelectedDeckCardCount() > 15)
      PlayerDeckData::RemoveCardFromDeck(PlayerDeckData::SelectedDeck().back());
  }
};

class EveryFamily : public StagesTest, public testing::WithParamInterface<Road> {};
// The family's name becomes part of the test's name, so it must be unique in Roads and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stages, EveryFamily, testing::ValuesIn(Roads()),
                         [](const auto& info) { return std::string(NameOf(info.param.type)); });

TEST_P(EveryFamily, IsReachedByTapsStartsItsBattleAndIsBackAfterAVictory) {
  const StageFamily& family = FamilyOf(GetParam().type);
  // The mine leaves the hub once the smithy has opened.
  ReachHome(EverythingOpen({{"ForgeUnlock", family.type == Forge ? 0 : 1},
                            {"LuminaDagger_Meter", 14},
                            {"IsFirstTimeInitialized", 1},
                            {"TQ_Slot_0", 10}}));
  // The smithy's battle is paid for in iron, so some is given before the start. For the other
  // families it makes no difference.
  Data::instance->ChangePlayerIronToken(5);
  if (family.requiredJob != JobType::None) TakeJob(family.requiredJob);
  ASSERT_NO_FATAL_FAILURE(Follow(GetParam()));
  Inspect(Format("list-{0}", NameOf(family.type)));
  // Read while the list is on the screen, to prove later that the battle is for the very stage and
  // level that were shown.
  const StageChoice shown{family.type, StageList::Of(family.type).Selection()};
  TapFirstLevel(family.type);
  Press("StageStartButton");
  ASSERT_EQ(Engine::Get().SceneName(), "Battle");
  EXPECT_EQ(Data::instance->SelectedStage(), shown);

  // Taken after the battle has begun, so that a price paid on entering, such as iron, isn't
  // mistaken for the reward.
  const auto before = Prefs::All();

  // Enemies fall as soon as the player has the turn: the road is on trial here, not the deck.
  Object referee;
  // Ten times a second this sets the enemy's health to 0, once the field is ready, and the
  // player's to 999. There is no CharacterManager outside a battle, so the null check lets the
  // timer run on before and after it.
  referee.Every(0.1f, [] {
    auto* characters = Find<CharacterManager>();
    if (characters && Find<FieldManager>()->IsReady()) characters->nowHP[Card::CharaID_Enemy] = 0;
    if (characters) characters->nowHP[Card::CharaID_Player] = 999;
  });
  ASSERT_EQ(Player(*pilot).PlayBattle(), Player::Outcome::Victory);
  Wait(1);
  EXPECT_TRUE(IsOpen(family.window));
  const std::string reward = RewardKey(family.type);
  ASSERT_TRUE(Prefs::HasKey(reward)) << reward;
  // A key that was missing before counts as changed. One that was there must hold a different
  // value now.
  EXPECT_TRUE(!before.contains(reward) || before.at(reward) != Prefs::All().at(reward)) << reward;
}

TEST_F(StagesTest, TheCampaignOpensOnTheNextStageAndItsArrowsWrapAround) {
  // With stage 1 cleared the window opens on stage 2. The lock images follow the same rule: the
  // one at index 2 is gone, the one at index 3 remains.
  ReachHome(Cleared({kLessonsDone, {Normal, 1, Easy}}));
  Call("StageSelectWindow", "OpenWindow", {false});
  EXPECT_EQ(TextOf("StageSelectWindow", "stageNameText"), "Windmill Downs");
  // The buttons are the levels of the stage shown. The first can be played, while the second asks
  // for another clear, which the hint names.
  EXPECT_TRUE(Field("StageSelectWindow", "stageButtons", 0).interactable);
  EXPECT_FALSE(Field("StageSelectWindow", "stageButtons", 1).interactable);
  EXPECT_TRUE(Shows("Clear Mistwood (NORMAL)"));
  EXPECT_FALSE(Field("StageSelectWindow", "stageLockImages", 2).Active());
  EXPECT_TRUE(Field("StageSelectWindow", "stageLockImages", 3).Active());
  EXPECT_FALSE(Field("StageSelectWindow", "GoldDunjonButton").Active());

  // The second number is the index of a family's last stage. Left from 0 must land there and right
  // must return to 0. RimitBoss has a single stage, so both arrows stay where they are.
  for (const auto& [type, last] : {std::pair(Normal, 7), {Tower, 6}, {SeaSummer, 5}, {RimitBoss, 0}}) {
    StageList& list = StageList::Of(type);
    list.Select(0);
    Call(FamilyOf(type).window, "LeftScrollButton");
    EXPECT_EQ(list.Selection(), last);
    Call(FamilyOf(type).window, "RightScrollButton");
    EXPECT_EQ(list.Selection(), 0);
  }
}

TEST_F(StagesTest, TheGoldStageLocksAfterTwoPlays) {
  ReachHome(LateSave());
  // This is the first of the two plays. Starting stage 0 of the Normal family just below is the
  // second and closes the gold stage.
  Data::instance->PlayRewardStage();
  Start(Normal, 0);
  ReachHome();
  Call("StageSelectWindow", "GoldOpen");
  EXPECT_FALSE(Field("StageSelectWindow", "stageButtons").interactable);
  EXPECT_FALSE(Field("StageSelectWindow", "GoldDunjonButton").interactable);
  Wait(0.5);
  // The level buttons are dead now, but this one still answers a tap, with the reason.
  Tap(Field("StageSelectWindow", "GoldRimitButton"));
  EXPECT_TRUE(Shows("The Gilded Hollow Is Resting"));
}

TEST_F(StagesTest, AutoPlayCostsTwoGemsExceptAtTheSmithyWhichTakesIron) {
  ReachHome(LateSave({{"AutoPlay", 2}, {"Player_EXP", 1}}));
  Data::instance->ChangePlayerIronToken(3);
  // The balances are read after the game has loaded, so the checks compare differences and don't
  // depend on what the save began with. What the test calls gems is held in playerEXP.
  const int iron = Data::instance->playerIronToken, gems = Data::instance->playerEXP;
  // The price must be set before Start, which takes it.
  Call("BlackSmithStageDialogWindow", "SetIronTokenCost", {1});
  Start(BlackSmith);
  EXPECT_EQ(Data::instance->playerIronToken, iron - 1);
  EXPECT_EQ(Data::instance->playerEXP, gems);
  ReachHome();
  Start(Tower);
  EXPECT_EQ(Data::instance->playerEXP, gems - 2);
}

TEST_F(StagesTest, ATrialRefusesTheWrongJobAndALargeDeck) {
  ReachHome(LateSave());
  TakeJob(JobType::Healer);
  // First refusal: the job is Healer but the trial is the one for Beast.
  Start(Beast);
  EXPECT_TRUE(Field("BeastStageDialogWindow", "Conditions").Active());
  // Second refusal: the job is right this time, but the last card is added again and again until
  // the deck has 16, one above the limit.
  while (PlayerDeckData::GetSelectedDeckCardCount() < 16)
    PlayerDeckData::AddCardToDeck(PlayerDeckData::SelectedDeck().back());
  Start(Healer);
  EXPECT_TRUE(Field("HealerStageDialogWindow", "Conditions").Active());
  // Neither attempt got as far as choosing a stage.
  EXPECT_EQ(Data::instance->SelectedStage(), std::nullopt);
}

TEST_F(StagesTest, TheHubsCountersStopAtTheirTotals) {
  std::vector<Milestone> clears = {{Special, 1, Easy}, {Forge, 0, Easy}, {Forge, 1, Easy}};
  // Both jobs are cleared on all nine levels, which makes 18 clears, yet the text must read 9/9.
  // The two Forge clears give the one counter here that stays below its total, 2/4.
  for (int level = 0; level < 9; ++level) {
    for (const StageType type : {Beast, Healer}) clears.push_back({type, 0, static_cast<StageLevel>(level)});
  }
  ReachHome(LateSave(Cleared(clears)));
  Press("DungeonWindow.CheckOpen");
  EXPECT_EQ(TextOf("DungeonWindow", "LessonText"), " 3/3");
  EXPECT_EQ(TextOf("DungeonWindow", "TalkLv"), "11");
  EXPECT_EQ(TextOf("EXStageWindow", "jobClearText"), "CLEAR  9/9");
  EXPECT_EQ(TextOf("EventSelectWindow", "dayTexts", 6), "CLEAR：2/4");
}

TEST_F(StagesTest, TheMainQuestsDotShowsOnlyOnceItsLockIsGone) {
  // Both saves carry the same BonusDungeon mark and differ in the clear of stage 0 alone. The lock
  // and the dot must swap: one of them shows, never both.
  for (const bool firstStageCleared : {false, true}) {
    SCOPED_TRACE(firstStageCleared);
    std::vector<Milestone> clears = {kLessonsDone};
    if (firstStageCleared) clears.push_back({Normal, 0, Easy});
    Json save = Cleared(clears);
    save["BonusDungeon"] = 1;
    ReachHome(save);
    Press("DungeonWindow.CheckOpen");
    EXPECT_EQ(Field("TitleManager", "MainLock").Shown(), !firstStageCleared);
    EXPECT_EQ(Field("DungeonWindow", "DayPotti").Shown(), firstStageCleared);
  }
}

TEST_F(StagesTest, OnlyTheEarlyEventsCanBeEnteredDuringTheCampaign) {
  ReachHome(Cleared({kLessonsDone, kGoldStageOpen, kEventsOpen}));
  Press("EventSelectWindow.CheckEvent");
  DismissPrompts();
  Inspect("events-early");
  EXPECT_TRUE(CanPress("BeginnerStageSelectWindow.OpenWindow"));
  EXPECT_FALSE(CanPress("AnniversaryStageSelectWindow.OpenWindow"));
  // Calls the check directly, since the rule must also hold when no button leads there.
  Call("XmasStageSelectWindow", "CheckOpen");
  EXPECT_FALSE(IsOpen("XmasStageSelectWindow"));
}

TEST_F(StagesTest, TheEventDungeonWaitsSixHoursAndTheAnnouncementADay) {
  Launch(Cleared({kLessonsDone}));
  EXPECT_TRUE(Field("AnnouncementRewardWindow", "announcementPrefabs", 0).Shown());
  Call("EventDungeonController", "OnPlayButtonPressed");
  // Read right after the press, so the full six hours are still left.
  EXPECT_EQ(TextOf("EventDungeonController", "cooldownText"), "06:00:00");
  // The relaunch shows that both waits are saved: the button stays off and the announcement
  // doesn't come a second time that day.
  Launch();
  EXPECT_FALSE(IsOpen("AnnouncementRewardWindow"));
  EXPECT_FALSE(Field("EventDungeonController", "playButton").interactable);
  // With this story mark in the save, the announcement at index 1 is the one shown.
  Launch({{"2_7story", 1}});
  EXPECT_TRUE(Field("AnnouncementRewardWindow", "announcementPrefabs", 1).Shown());
}

TEST_P(Tour, Stages) {
  ReachHome(LateSave());
  Press("DungeonWindow.CheckOpen");
  Inspect("quest");
  Tap(Field("DungeonWindow", "nightModeToggle"));
  Inspect("quest-night");
  Tap(Field("DungeonWindow", "nightModeToggle"));
  Press("InfoOpenWindow");
  Press("InfoCloseWindow");
  Press("StageSelectWindow.CheckMaiQuest");
  Inspect("campaign");
  Tap(Field("StageSelectWindow", "stageButtons"));
  Inspect("stage-dialog");
  // Three windows lie on top of each other here: the quest hub, the campaign and the stage dialog.
  // The next road starts from the home screen, so all three must be closed.
  for (int depth = 0; depth < 3; ++depth) Press("CloseWindow");

  Press("EXStageWindow.Open");
  Inspect("ex");
  Press("JobStageOpen");
  Inspect("ex-jobs");
  Press("JobStageClose");
  Press("Close");

  Press("EventSelectWindow.CheckEvent");
  Inspect("events-limited");
  Press("ShowPermanentPanel");
  Inspect("events-permanent");
  Press("OpenScoreEventPanel");
  Inspect("events-score");
}

TEST_P(Tour, TheStageRoadsKeepTheirBarsBelowTheirStages) {
  ReachHome(LateSave());
  Press("DungeonWindow.CheckOpen");
  Press("StageSelectWindow.CheckMaiQuest");
  // The argument is the number of stage roads open at this moment.
  ExpectScrollBarsBesideTheirItems(1);
  Inspect("road-campaign-at-the-end");
  Press("NightMareWindow.OpenWindow");
  ExpectScrollBarsBesideTheirItems(2);  // The campaign's road lies beneath.
  Inspect("road-nightmare-at-the-end");
  // Closes the nightmare window and the campaign but leaves the hub open, from which the second
  // road is reached.
  for (int depth = 0; depth < 2; ++depth) Press("CloseWindow");
  Press("SecondStageWindow.OpenWindow");
  ExpectScrollBarsBesideTheirItems(1);
  Inspect("road-second-at-the-end");
}

TEST_P(Tour, TheLocksThatAPlayerMeetsMidwayThroughTheCampaign) {
  std::vector<Milestone> clears = {kLessonsDone};
  // Clears the campaign on Easy up to and including the stage that opens the events, and nothing
  // beyond it.
  for (int stage = 0; stage <= kEventsOpen.stage; ++stage) clears.push_back({Normal, stage, Easy});
  Json save = Cleared(clears);
  for (const char* seen : {"MainQest", "BonusDungeon", "EventOpen", "EventGuidance", "FirstMain"})
    save[seen] = 1;
  ReachHome(save);
  Press("DungeonWindow.CheckOpen");
  Tap(Field("DungeonWindow", "nightModeToggle"));
  Inspect("locks-quest-night");
  // Switches back to day, so that the screens that follow aren't inspected in night mode.
  Tap(Field("DungeonWindow", "nightModeToggle"));
  Press("StageSelectWindow.CheckMaiQuest");
  // The image is only the stage's number, and the tap has to go to its parent. Index 7 is the
  // campaign's last stage, well beyond those cleared here.
  Tap(*Field("StageSelectWindow", "stageOrderImages", 7).Parent());
  Inspect("locks-campaign");
  for (int depth = 0; depth < 2; ++depth) Press("CloseWindow");
  Press("EventSelectWindow.CheckEvent");
  Inspect("locks-events");
}

}  // namespace
}  // namespace vm
