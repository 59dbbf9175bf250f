/*
 * Plays the home screen and what opens from it: the first steps of a new player, story chapters,
 * gifts, backgrounds, jobs and prompts. Launch stops at the title, while ReachHome goes on to the
 * home screen. Either one, called without a save, restarts the game on what it has stored, which
 * is how the tests tell a kept change from one held only in memory. The Tour tests also capture
 * screens and check that texts fit.
 */
#include <climits>
#include <cstring>
#include <fstream>
#include <functional>

#include "game/home/story/StoryBook.h"
#include "game/ui/HomeRequest.h"
#include "platform/Format.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace vm {
namespace {

using enum StageType;
// The names of StageType are in scope and include a Normal of their own, so the level of that name
// is called Medium here.
constexpr StageLevel Easy = StageLevel::Easy, Medium = StageLevel::Normal;

class HomeTest : public GameTest {
 protected:
  // The result is -1 when no chapter is open.
  int Page() { return Call("StoryManager", "GetCurrentIndex"); }
  bool PanelShown(size_t index) { return Field("Tutorial_Window", "tutorialPanels", index).Shown(); }
  bool Active(const char* field) { return Field("TitleManager", field).Active(); }
};

TEST_P(Tour, ANewPlayerGoesFromTheTitleToAWinInMistwoodAndKeepsIt) {
  int shots = 0;
  // One counter serves the whole walk, so the captures sort in the order in which they were taken:
  // road-00, road-01 and so on.
  const auto look = [&] { Inspect(Format("road-{0:D2}", shots++)); };
  // Captures the first page and the page after each press, and closes once there is no next page
  // to go to.
  const auto read = [&](const char* next, const char* close) {
    for (look(); CanPress(next); look()) Press(next);
    Press(close);
  };
  // The level is the index of the button in the list. The battle is really played, and losing it
  // fails the test with the list and level in the message.
  const auto win = [&](const char* list, size_t level) {
    look();
    Tap(Field(list, "stageButtons", level));
    Press("StageStartButton");
    EXPECT_EQ(Player(*pilot).PlayBattle(), Player::Outcome::Victory) << list << level;
    Wait(1);
  };

  Launch();
  Press("OnStartButtonClicked");
  read("ShowNextPanel", "Tutorial_Window.CloseWindow");
  look();
  Press("SPStageSelectWindow.OpenWindow");
  win("SPStageSelectWindow", 0);
  // The progress value does not count upwards with the lessons: it reads 4 after the first win and
  // 3 after the second.
  EXPECT_EQ(Data::instance->tutorialProgress(), 4);
  read("ShowNextPanel", "Tutorial_Window.CloseWindow");
  win("SPStageSelectWindow", 1);
  EXPECT_EQ(Data::instance->tutorialProgress(), 3);
  read("ShowNextPanel", "Tutorial_Window.CloseWindow");
  // After the second win the list has to be opened again, whereas after the first it could be used
  // at once.
  Press("SPStageSelectWindow.OpenWindow");
  win("SPStageSelectWindow", 2);

  read("NextButtonClicked", "ToggleCloseStory");
  look();
  Press("OpenWindowFirstBox");
  // Lets the box finish opening before its set is rerolled.
  Wait(3);
  Press("OnReroll");
  look();
  Press("OnDecide");
  look();
  Press("AnnouncementRewardWindow.Close");
  Press("SPStageSelectWindow.CloseWindow");
  look();
  Press("DungeonWindow.CheckOpen");
  Press("StageSelectWindow.CheckMaiQuest");
  read("NextButtonClicked", "ToggleCloseStory");
  win("StageSelectWindow", 0);
  EXPECT_TRUE(IsOpen("StageSelectWindow"));
  look();

  // Restarts without a save, so everything checked below was stored by the play above.
  Launch();
  Press("OnStartButtonClicked");
  look();
  EXPECT_FALSE(IsOpen("StoryManager"));
  EXPECT_TRUE(Data::instance->IsClearStage(1, Easy, Normal));
  // The leading space is part of the displayed text.
  EXPECT_EQ(TextOf("StatusBar", "rankText"), " 4");
  EXPECT_TRUE(Field("TitleManager", "pochMark").Active());
}

TEST_F(HomeTest, EntriesOpenWithProgress) {
  // Each step adds one clear to those before it and lists the complete set of entries that are
  // then active. After the second clear, for example, the shop lock is gone and the gold lock is
  // there.
  const std::pair<Milestone, std::set<std::string>> steps[] = {
      {{Special, 0, Easy}, {"LessonText", "beginnerIcon", "ShopLockButton"}},
      {kLessonsDone, {"MainQuestText", "beginnerIcon", "GoldLockButton"}},
      {kGoldStageOpen, {"MainQuestText", "beginnerIcon"}},
      {kEventsOpen, {"MainQuestText", "eventButton"}},
      {kCampaignDone, {"eventButton", "challengeButton"}},
  };
  std::vector<Milestone> clears;
  for (const auto& [clear, shown] : steps) {
    clears.push_back(clear);
    Launch(Cleared(clears));
    // Every field is checked at every step, so an entry that stays on too long fails just like one
    // that is missing.
    for (const char* field : {"LessonText", "MainQuestText", "beginnerIcon", "GoldLockButton",
                              "ShopLockButton", "eventButton", "challengeButton"})
      EXPECT_EQ(Active(field), shown.contains(field)) << field << " after " << clears.size();
  }
}

TEST_F(HomeTest, AChapterComesBackUntilItIsClosedAndPaysOnce) {
  Launch(Cleared({{Normal, 7, Medium}}));
  EXPECT_EQ(Page(), 42);
  // The chapter was not closed before this restart, so it opens again, and its card has not been
  // paid yet.
  Launch();
  EXPECT_EQ(Page(), 42);
  EXPECT_EQ(PlayerDeckData::GetStorageCardNum(354), 0);
  Call("TitleManager", "ToggleCloseStory");
  EXPECT_TRUE(PanelShown(24));
  Launch();
  EXPECT_EQ(Page(), -1);
  // Closing once more, with no chapter open, must not pay a second card.
  Call("TitleManager", "ToggleCloseStory");
  EXPECT_EQ(PlayerDeckData::GetStorageCardNum(354), 1);
}

TEST_F(HomeTest, ChainsShowTheirLatestPageAndOpenersRespectTheirFlags) {
  Json save = Cleared({{Xmas, 0, Easy}, {Xmas, 2, Easy}, {Xmas_J, 0, Easy}});
  save["Auto00"] = 7;
  Launch(save);
  EXPECT_EQ(Page(), 219) << "the workshop's first chapter shares this one's flag";

  // The calls run in this order on one save, so a flag set by one is seen by the next: the second
  // ShowRobotStory and the second CheckBlack open nothing.
  const std::pair<const char*, int> calls[] = {
      {"ShowRobotStory", 374}, {"ShowRobotStory", -1}, {"CheckBlack", 442},     {"CheckBlack", -1},
      {"CheckSeaStory", -1},   {"CheckEvent", 11},     {"NextButtonClicked", 0}};
  for (const auto& [opener, page] : calls) {
    // Each opener starts from a closed story. That is why NextButtonClicked ends on page 0 and
    // does not go on from page 11.
    Call("StoryManager", "CloseStory");
    Call("StoryManager", opener);
    EXPECT_EQ(Page(), page) << opener;
  }
  EXPECT_EQ(Prefs::GetInt("AutoUnlock"), 1);
  EXPECT_EQ(PlayerDeckData::GetStorageCardNum(450), 1);
  // The loop left page 0 current, yet after this request for page 530 the story is not open.
  Call("StoryManager", "DisplayPrefabAtIndex", {530});
  EXPECT_FALSE(IsOpen("StoryManager"));
}

TEST_F(HomeTest, ADefeatOpensTheWindowItNamedOnce) {
  // Of the two values only 3 leads to the shop entrance. The stored key is removed in both cases,
  // so that a later return does not act on it again.
  for (const int next : {7, 3}) {
    ReachHome(LateSave({{"NextWindow", next}}));
    Find<HomeReturn>()->Receive(HomeRequest::NextWindow);
    Wait(0.6);
    EXPECT_EQ(IsOpen("ShopEntranceWindow"), next == 3);
    EXPECT_FALSE(Prefs::HasKey("NextWindow"));
  }
}

TEST_F(HomeTest, TheCarouselWrapsAndTakesOnlyUnlockedJobs) {
  ReachHome();
  Data::instance->UnlockJob(static_cast<int>(JobType::Cook));
  Press("OpenJobChangePanel");
  // Stepping back from the start wraps round to the other end. The job there is still locked, so
  // the player's job does not change until the second step reaches Cook.
  Press("JobChangeButton_Prev");
  EXPECT_EQ(Data::instance->playerJob, JobType::None);
  Press("JobChangeButton_Prev");
  Press("CloseJobChangePanel");
  EXPECT_EQ(Data::instance->playerJob, JobType::Cook);
  EXPECT_EQ(TextOf("TitleManager", "heroNameText"), "Cook");
}

TEST_F(HomeTest, OnlyAnOwnedBackgroundIsKept) {
  const auto shown = [&] {
    return dynamic_cast<Image&>(Field("HomeScreenBGManager", "backgroundImage")).Sprite();
  };
  // 99 is no valid background, so the first one is shown in its place.
  ReachHome({{"HomeBG", 99}, {"BGSea001", 1}});
  EXPECT_EQ(shown(), "bg-home-0");
  Press("HomeScreenBGManager.Open");
  // Background 3 is owned and is kept. Background 2, tapped last, is not: it brings up page 142,
  // and the restart shows that the choice stayed at 3.
  Tap(Field("HomeScreenBGManager", "backgroundButtons", 3));
  Tap(Field("HomeScreenBGManager", "backgroundButtons", 2));
  EXPECT_EQ(Page(), 142);
  Launch();
  EXPECT_EQ(shown(), "bg-home-3");
}

TEST_F(HomeTest, GiftsThatAPlayerCanAskForAgainPayOnce) {
  ReachHome(Cleared({kLessonsDone}));
  const int tickets = Data::instance->playerTicket;
  // Topic 1 is asked for twice in a row and the panel for index 24 is opened on each of the four
  // turns, yet the total is one ticket and one card.
  for (const int topic : {1, 1, 4, 8}) {
    Call("HowtoWindow", "RewardButtonClicked", {topic});
    Call("Tutorial_Window", "OpenWindowForIndex24");
  }
  EXPECT_EQ(Data::instance->playerTicket, tickets + 1);
  EXPECT_EQ(PlayerDeckData::GetStorageCardNum(110), 1);
}

TEST_F(HomeTest, ASecondHowToDetailReplacesTheFirst) {
  ReachHome();
  Press("HowtoWindow.OpenHowTo");
  Call("HowtoWindow", "OpenDetailPanel", {0});
  Call("HowtoWindow", "OpenDetailPanel", {1});
  // One press has to be enough. If the first detail still lay beneath the second, there would be
  // another one to close.
  Press("CloseDetailPanel");
  EXPECT_FALSE(CanPress("CloseDetailPanel"));
}

TEST_F(HomeTest, ABoxClosedWhileItOpensCanBeOpenedAgainUntilASetIsKept) {
  ReachHome(LateSave());
  // The first turn closes the box while it is opening, and the second keeps its set. The second
  // can only run if the first left the box available.
  for (const bool keep : {false, true}) {
    Press("DialogWindow.OpenWindowADBoxInfo");
    Press("OpenWindowFirstBox");
    if (!keep) Tap(Field("DialogWindow", "closeButton"));
    // The wait runs in the closed case too, so a result that still arrived after the closing would
    // be caught by the checks.
    Wait(3);
    if (keep) Press("OnDecide");
    EXPECT_EQ(Prefs::HasKey("OpenPackResult"), keep);
    EXPECT_EQ(Active("pochMark"), keep);
  }
  // Once a set is kept, the way into the box is gone.
  EXPECT_FALSE(CanPress("DialogWindow.OpenWindowADBoxInfo"));
}

// At the lessons' end the day's reward announcement opens, the chapter over it, and closing the chapter
// offers the card box over both. Frames of the box's opening are the same whether the announcement lies
// beneath or not.
TEST_P(Tour, NothingOfAWindowBeneathShowsThroughTheOpeningCardBox) {
  // Both runs start from the same clock value, because their frames can only match if the same
  // time has passed in each.
  const std::string start = options.manualClock;
  // The first ten characters are the date. Without its dashes, YYYY-MM-DD becomes YYYYMMDD, the
  // form that ends the announcement's key.
  std::string today = start.substr(0, 10);
  std::erase(today, '-');
  const auto openTheBox = [&](const char* name, bool announced) {
    options.dataFolder = folder / name;
    options.manualClock = start;
    Json save = Cleared({{Special, 0, Easy}, {Special, 0, Medium}, kLessonsDone});
    // Marks today's announcement as already shown, so that the box opens with nothing beneath it.
    if (!announced) save["AnnouncementShown_2_7story_" + today] = 1;
    Launch(save);
    Press("OnStartButtonClicked");
    Press("DailyLoginBonus.Close");
    while (CanPress("NextButtonClicked")) Press("NextButtonClicked");
    Press("ToggleCloseStory");
    EXPECT_EQ(IsOpen("AnnouncementRewardWindow"), announced);
    Press("OpenWindowFirstBox");
    // The waits add up: the shots are taken 0, 1, 2.15, 2.55 and 3.35 seconds after the press.
    std::vector<std::string> frames;
    // The chest, the result fading in over the chest's stage, and the result.
    for (const double wait : {0.0, 1.0, 1.15, 0.4, 0.8}) {
      Wait(wait);
      const auto file = folder / Format("{0}-{1}.png", name, frames.size());
      pilot->Shot(file);
      // Read as binary, so that the comparison covers the exact bytes of the picture.
      std::ifstream in(file, std::ios::binary);
      frames.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      // Captured only in the run with the announcement, so the two runs stay in step only as long
      // as Inspect does not move the game's clock.
      if (announced && frames.size() == 2) Inspect("card-box-opening");
      if (announced && frames.size() == 3) Inspect("card-box-result-fading");
    }
    return frames;
  };
  const auto alone = openTheBox("alone", false);
  const auto over = openTheBox("over", true);
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both pictures' bytes on a failure.
  for (size_t i = 0; i < alone.size(); ++i) EXPECT_TRUE(alone[i] == over[i]) << "frame " << i;
}

TEST_P(Tour, TheTopRowClosesUpAsItsGiftsAreClaimed) {
  // Finds the row as the parent of one of its buttons and collects the places of the entries that
  // are showing, in child order.
  const auto shownEntries = [this] {
    std::vector<Rect> shown;
    for (const auto& entry : Field("NewYear2026Reward", "receiveButton").Parent()->GetChildren())
      if (entry->Shown()) shown.push_back(entry->CanvasRect());
    return shown;
  };
  ReachHome(LateSave());
  const std::vector<Rect> unclaimed = shownEntries();
  // Stops the test if the row is not as expected, since the lines below read its first two
  // entries.
  ASSERT_EQ(unclaimed.size(), 4) << "the login bonus, the calendar, the New Year's gift and the five days";
  // The pitch is the distance between the left edges of neighbours, gap included.
  const float start = unclaimed[0].x, pitch = unclaimed[1].x - unclaimed[0].x;
  // Entry i has to stand at start + i * pitch with its old width, so a claimed gift may neither
  // leave a hole nor stretch the others.
  const auto expectClosedUp = [&](size_t count) {
    const std::vector<Rect> shown = shownEntries();
    ASSERT_EQ(shown.size(), count);
    for (size_t i = 0; i < count; ++i) {
      EXPECT_FLOAT_EQ(shown[i].x, start + static_cast<float>(i) * pitch) << i << " of " << count;
      EXPECT_FLOAT_EQ(shown[i].w, unclaimed[0].w) << i << " of " << count;
    }
  };
  // Each list claims one gift and closes what follows it, so that the next can be reached. The
  // fourth entry of the row is never claimed.
  const std::vector<std::vector<const char*>> claims = {
      {"DailyLoginBonus.Open", "OnClaimButtonClicked", "CloseSecondDayPreview"},
      {"SevenDayLoginBonus.OnAnimTapped", "SevenDayLoginBonus.OnClaimButtonClicked", "OnCloseCompleteDialog"},
      {"NewYear2026Reward.OnReceiveButton", "OnCloseReceivedPanel"},
  };
  for (size_t claimed = 0; claimed < claims.size(); ++claimed) {
    for (const char* press : claims[claimed]) Press(press);
    // The counts go 4 - 0 - 1 = 3, then 2, then 1.
    expectClosedUp(unclaimed.size() - claimed - 1);
    Inspect(Format("top-row-{0}", claimed));
  }
  // After a restart the claimed gifts stay away and the last entry still stands at the start of
  // the row.
  ReachHome();
  expectClosedUp(1);
}

// The pilot, like a device without a browser, opens nothing: the line is all that the player gets, so it
// names the place that was asked for, and that place is there.
TEST_P(Tour, EveryButtonThatOpensAPageSaysWhereItIsWhereNoBrowserOpens) {
  const struct {
    const char* name;
    Json save;
    // From the home screen, or from the title for a save that has a prompt to meet on the way.
    std::vector<const char*> taps;
    const char* says[2];  // In English, in Japanese.
  } kButtons[] = {
      {"policy",
       Json::object(),
       {"MenuWindow.OpenWindow", "ShowPermissionPanel", "OpenURL"},
       {"the policy is at", "ポリシーはこちら"}},
      {"news",
       Json::object(),
       {"MenuWindow.OpenWindow", "OpenCreatorPanel", "Tutorial_Window.OpenWindowForX",
        "TitleManager.OpenX_URL"},
       {"the page is at", "ページはこちら"}},
      {"story", Json::object(), {"XAccount", "TitleManager.OpenX_URL"}, {"the page is at", "ページはこちら"}},
      {"review",
       {{"LoginDay", 6}},  // The seventh gift, the skin, brings the review prompt.
       {"OnStartButtonClicked", "OnClaimButtonClicked", "SwitchToNextPanel", "RequestReview"},
       {"the store page is at", "ストアはこちら"}},
      {"picture",
       Json::object(),
       {"MenuWindow.OpenWindow", "ShareHomeScreen", "OpenPicture"},
       {"the picture is saved at", "保存先はこちら"}},
  };
  for (const auto& [name, save, taps, says] : kButtons) {
    SCOPED_TRACE(name);
    // The first tap decides where the case begins: a list that starts with the title's button
    // needs the game left at the title.
    if (std::string_view(taps.front()) == "OnStartButtonClicked") {
      Launch(LateSave(save));
    } else {
      ReachHome(LateSave(save));
    }
    for (const char* tap : taps) {
      Press(tap);
      Wait(0.5);
    }
    // Exactly one page may have been asked for. The assertion also guards the call to front(),
    // which needs a list that is not empty.
    ASSERT_EQ(Device::Current().OpenedPages().size(), 1u);
    const std::string page = Device::Current().OpenedPages().front();
    EXPECT_TRUE(Shows(page)) << page;
    // The flag serves as the index: false picks the English text and true the Japanese one.
    EXPECT_TRUE(Shows(says[IsJapanese()])) << says[IsJapanese()];
    // Cuts off the fragment, which is no part of the file's name: "privacy.html#en" becomes
    // "privacy.html". Without a '#' the whole address is kept.
    const std::string file = page.substr(0, page.find('#'));
    ASSERT_TRUE(file.starts_with("file://")) << file;
    EXPECT_TRUE(std::filesystem::exists(file.substr(std::strlen("file://")))) << file;
    Inspect(Format("page-where-{0}", name));
  }
}

TEST_F(HomeTest, RefusalsAndRepairsAreLoggedAtTheirLevel) {
  // The first case needs no action because loading the save makes the repair: with -2 in storage
  // and 3 in the deck, 2 copies are removed. The others put in a quest type and an item number
  // that the game does not accept.
  const struct {
    Json save;
    std::function<void()> act;
    const char* level;
    const char* text;
  } cases[] = {
      {{{"StorageCards_105", -2}, {"DeckCards_105", 3}},
       [] {},
       "info",
       "Fixed Deck1: Removed 2 instance(s) of card 105"},
      {{{"TQ_Slot_2", 42}},
       [this] { Call("TohoStageSelectWindow", "OpenWindow"); },
       "warning",
       "インデックス異常: -1（クエストタイプ: 42）"},
      {Json::object(), [this] { Call("TreasureShopWindow", "PurchaseItem", {7}); }, "info",
       "不正なアイテム選択です。"},
  };
  for (size_t index = 0; index < std::size(cases); ++index) {
    const auto& [save, act, level, text] = cases[index];
    // A folder for each case, so that none starts from the save of the one before.
    options.dataFolder = folder / std::to_string(index);
    ReachHome(LateSave(save));
    act();
    const Json expected = {{"level", level}, {"text", text}};
    // Other lines may be logged as well, but one has to match in both level and text.
    EXPECT_THAT(Events("log"), testing::Contains(expected)) << text;
  }
}

TEST_F(HomeTest, AStaminaRefillWaitsThreeHours) {
  ReachHome();
  Call("StaminaDialog", "OpenWindow", {true});
  Press("OnAdButtonClick");
  Call("StaminaDialog", "OpenWindow", {false});
  EXPECT_FALSE(CanPress("OnAdButtonClick"));
  // 10800 seconds are the three hours. The short wait after them gives the open window time to
  // notice.
  Do({{"do", "skip"}, {"seconds", 10800}});
  Wait(1.1);
  EXPECT_TRUE(CanPress("OnAdButtonClick"));
}

TEST_P(Tour, EveryPageAndPanelFits) {
  ReachHome(LateSave());
  // The number of pages follows the story itself, so a new page is covered without a change here.
  for (int page = 0; page < std::ssize(StoryPages()); ++page) {
    Call("StoryManager", "DisplayPrefabAtIndex", {page});
    EXPECT_FALSE(StoryPages()[page].text.Get().empty()) << page;
    ExpectTextsToFit();
  }
  Call("StoryManager", "CloseStory");
  // These panel counts are written by hand and have to grow when a window gains a panel, or the
  // new one goes unchecked.
  for (const auto& [window, panels] : {std::pair("Tutorial_Window", 49), {"DialogWindow", 16}}) {
    for (int panel = 0; panel < panels; ++panel) {
      Call(window, "OpenPanel", {panel});
      ExpectTextsToFit();
    }
    Call(window, "CloseWindow");
  }
}

TEST_P(Tour, TheWidestAmountsTheWalletHoldsFitTheirPills) {
  // The negative limits are the widest, as their sign comes on top of ten digits and three commas.
  ReachHome(LateSave({{"Player_Gold", INT_MAX}, {"Player_EXP", INT_MIN}, {"Player_Ticket", INT_MIN + 1}}));
  EXPECT_EQ(TextOf("StatusBar", "goldText"), "2,147,483,647");
  Inspect("wallet-widest");
}

TEST_P(Tour, Home) {
  ReachHome(LateSave({{"ForgeUnlock", 1}}));
  int shots = 0;
  const auto visit = [&](std::initializer_list<const char*> presses) {
    for (const char* press : presses) {
      Press(press);
      // The last press of a list is not captured, as in most lists it closes what the others
      // opened. The comparison is between pointers, not texts.
      if (press != *std::rbegin(presses)) Inspect(Format("home-{0:D2}", shots++));
    }
  };
  Inspect("home");
  visit({"OpenJobChangePanel", "JobChangeButton_Next", "CloseJobChangePanel"});
  visit({"HomeScreenBGManager.Open", "HomeScreenBGManager.Close"});
  visit({"HowtoWindow.OpenHowTo", "ButtonClicked", "OpenDetailPanel", "CloseDetailPanel", "CloseHowTo"});
  visit({"XAccount", "ToggleCloseStory"});
  Press("Tutorial_Window.OpenWindowForIndex20");
  for (const char* tab : {"toggleInfo", "toggleTips", "toggleEvent"}) Tap(Field("Tutorial_Window", tab));
  visit({"OnLeftButtonClicked", "Tutorial_Window.CloseWindow"});
  Call("GuideMission", "OpenWindow");
  Inspect("home-guide");
  // The guide closes itself on the Next after its final page, so the loop below goes on pressing
  // until it is gone.
  visit({"OpenGuideId", "GuideMission.Next"});
  while (IsOpen("GuideMission")) Press("GuideMission.Next");
  Press("MenuWindow.OpenWindow");
  visit({"OpenStoryPanel", "StoryManager.Story3_7", "ToggleCloseStory"});
  Press("CloseStoryPanel");
  visit({"ShowPermissionPanel", "OpenURL"});
  // The part after the '#' has to match the language that the game is shown in.
  EXPECT_THAT(
      Device::Current().OpenedPages(),
      testing::ElementsAre(testing::EndsWith("web/privacy.html#" + std::string(IsJapanese() ? "ja" : "en"))));
}

}  // namespace
}  // namespace vm
