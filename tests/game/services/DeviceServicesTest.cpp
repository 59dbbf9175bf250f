/*
 * Runs the game on a test device and checks how it deals with notifications, ads, consent, the
 * store review and picture sharing. Tests launch or relaunch the game, press controls by name and
 * move time with Wait or Clock::Advance, then read back what the device recorded: events, pending
 * notices, opened pages and log lines. To test a failure, a flag is set on the device's service
 * first and a second copy of the matching prefab is started afterwards, so that it runs into the
 * failure. ShareTextTest does without the whole game and loads a small node tree to check the
 * wording of a share.
 */
#include "engine/EngineTest.h"
#include "game/services/AdManager.h"
#include "game/services/BannerView.h"
#include "game/services/Components.h"
#include "game/services/NotificationManager.h"
#include "game/services/ReviewManager.h"
#include "game/services/ScreenShotShareManager.h"
#include "platform/Clock.h"
#include "platform/ConsentService.h"
#include "platform/Format.h"
#include "platform/NotificationService.h"
#include "support/GameTest.h"

namespace vm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::Pair;

class DeviceServicesTest : public GameTest {
 protected:
  // Returns the current device's own instance by reference, so a flag set through it, such as
  // failLoads, stays in force for whatever uses that service next.
  template <class Service>
  static Service& The() {
    return Device::Current().Single<Service>();
  }

  /// The id and delay of each notification scheduled since last asked.
  std::vector<std::pair<int, int>> Scheduled() {
    std::vector<std::pair<int, int>> list;
    for (const Json& notice : Events("notifications")) list.emplace_back(notice["id"], notice["seconds"]);
    return list;
  }

  // Requests the three waits whose notices carry ids 1 (free pack), 2 (gold stage) and 3 (smithy).
  // Which of them are really scheduled depends on the switches in the menu.
  static void StartCooldowns() {
    Data::instance->ShowShopAdCardPack();
    Data::instance->PlayRewardStage();
    NotificationManager::SetBlackSmithCoolTimeNotification(3600);
  }

  /// Starts a second copy of a part of the game, so that it meets services set up to fail.
  static Node& StartAnother(std::string_view part) { return Prefab(part).Instantiate(Engine::Get().Root()); }

  /// What the banner's lines are about, of those that it shows over a round of them from now.
  std::set<std::string> BannerRound() {
    std::set<std::string> shown;
    // Takes one sample per turn and then waits 45 seconds, which moves the banner on to its next
    // line. As many turns as there are lines cover a whole round, even when some lines are passed
    // over. The set absorbs a line that comes up twice.
    const std::vector<Node*> notices = pilot->Field("BannerView", "notices");
    for (size_t turn = 0; turn < notices.size(); ++turn) {
      for (Node* notice : notices) {
        if (notice->Shown()) shown.emplace(notice->GetComponent<BannerNotice>()->About());
      }
      Wait(45);
    }
    return shown;
  }
};

using DeviceServicesTour = TourOf<DeviceServicesTest>;
IN_BOTH_LANGUAGES(DeviceServicesTour);

TEST_F(DeviceServicesTest, CooldownNoticesFollowTheMenusSwitchesAndShowWhenDue) {
  // One of the gold stage's two plays is already used, so the single play in StartCooldowns uses
  // up the last and starts the six-hour wait (21600 seconds).
  ReachHome({{"Reward_Coin_Stage_Count", 1}});
  StartCooldowns();
  // The smithy also asked for a notice, but its switch is still off at this point, so id 3 is
  // missing.
  EXPECT_THAT(Scheduled(), ElementsAre(Pair(1, 7200), Pair(2, 21600)));

  Press("MenuWindow.OpenWindow");
  Press("OpenSoundPanel");
  for (const char* toggle : {"toggleGachaAdOff", "toggleBonusStageOff", "toggleBlackSmithOn"}) {
    Tap(Field("MenuWindow", toggle));
  }
  // The relaunch proves that the three switches are saved, since they decide what the new run
  // schedules.
  Launch();
  StartCooldowns();
  EXPECT_THAT(Scheduled(), ElementsAre(Pair(3, 3600)));

  Clock::Advance(3600);
  // Advance only moves the clock. The game needs a little running time after it to find that the
  // 3600 seconds are over.
  Wait(1.1);
  EXPECT_THAT(Events("log").dump(), HasSubstr("Notification: Blacksmith forging complete!"));
  // Notice 3 has been shown and is gone. Notices 1 and 2 date from before their switches were
  // turned off: a switch stops new notices but leaves those already scheduled.
  EXPECT_THAT(The<NotificationService>().Pending(), ElementsAre(Key(1), Key(2)));
}

TEST_F(DeviceServicesTest, TheDailyReminderAimsAtNoonWhileABonusWaits) {
  Launch();
  // Leaves notice 1 pending far ahead, so that the last check can show that withdrawing the daily
  // notice does not remove others.
  NotificationManager::SetGachaAdNotification(999'999);
  // Called only to use up the notice just made. Otherwise it would turn up in the first result
  // below.
  Scheduled();
  // Moves the clock by the difference between now and the wanted time on one fixed day, then
  // pauses and resumes. Pausing is the moment at which the reminder is worked out anew.
  const auto backgroundAt = [this](int hour, int minute, int second) {
    Clock::Advance(DateTime::Of(2026, 9, 1, hour, minute, second).SecondsSince(Clock::LocalNow()));
    Engine::Get().SetPaused(true);
    Engine::Get().SetPaused(false);
    return Scheduled();
  };
  EXPECT_THAT(backgroundAt(11, 59, 30), ElementsAre(Pair(4, 30)));
  // Noon itself counts as past: at 11:59:30 the reminder is 30 seconds away, at 12:00:00 it is a
  // full day away.
  EXPECT_THAT(backgroundAt(12, 0, 0), ElementsAre(Pair(4, 86400)));

  // The claim mark counts only together with today's date. With yesterday's date the same mark is
  // stale and the reminder returns. RewardClaimed_6 then ends it although today's claim is still
  // open.
  Prefs::SetString("LastClaimDate", "20260901");
  Prefs::SetInt("TodayRewardClaimed", 1);
  EXPECT_THAT(backgroundAt(13, 0, 0), IsEmpty());
  Prefs::SetString("LastClaimDate", "20260831");
  EXPECT_THAT(backgroundAt(13, 0, 0), testing::SizeIs(1));
  Prefs::SetInt("RewardClaimed_6", 1);
  EXPECT_THAT(backgroundAt(13, 0, 0), IsEmpty());
  EXPECT_THAT(The<NotificationService>().Pending(), ElementsAre(Key(1)));
}

TEST_F(DeviceServicesTest, AFailedBannerIsAskedForAgainEveryFiveSeconds) {
  Launch();
  EXPECT_TRUE(AdManager::IsRewardVideoLoaded());
  AdManager::Instance()->testLoadError = true;
  EXPECT_FALSE(AdManager::IsRewardVideoLoaded());

  The<AdService>().failLoads = true;
  StartAnother("ad-manager");
  // The tries fall at 0, 5 and 10 seconds. The first two fail within these 6 seconds. Loading
  // works from then on, but at 6 + 3.8 = 9.8 seconds nothing may show yet, and at 10.2 the third
  // try has succeeded.
  Wait(6);
  The<AdService>().failLoads = false;
  Wait(3.8);
  EXPECT_FALSE(Shows("Make your mark"));
  Wait(0.4);
  EXPECT_TRUE(Shows("Make your mark"));
}

TEST_F(DeviceServicesTest, ConsentIsAskedUntilAnsweredAndDecidesThePersonalNotices) {
  ReachHome({{"ForgeUnlock", 1}});
  // No answer has been given on the way home, so the forge's line stays away although the save has
  // the forge unlocked.
  EXPECT_FALSE(CanPress("Accept"));
  EXPECT_THAT(BannerRound(), Not(Contains("forge")));
  // The unanswered question comes back at the next launch. Once accepted it stays away, also after
  // another restart.
  Launch();
  Press("Accept");
  EXPECT_FALSE(CanPress("Accept"));
  Launch();
  EXPECT_FALSE(CanPress("Accept"));
  EXPECT_THAT(BannerRound(), Contains("forge"));
}

TEST_P(DeviceServicesTour, TheBannerSpeaksOnlyOfWhatIsOpenAndOfPlacesThePlayerIsNotIn) {
  // These lines need neither an unlocked place nor consent. The other four need both, which is why
  // declining brings a fully open save back to this set.
  const std::set<std::string> always = {"story", "presents", "backup"};
  std::set<std::string> everything = {"shop", "forge", "events", "nightmare"};
  everything.insert(always.begin(), always.end());
  std::set<std::string> butTheShop = everything;
  butTheShop.erase("shop");
  const struct {
    const char* what;
    Json save;
    const char* answer;
    const char* enter;
    std::set<std::string> round;
  } kCases[] = {
      {"the shop still locked", Json::object(), "Accept", nullptr, always},
      {"all open", LateSave({{"ForgeUnlock", 1}}), "Accept", nullptr, everything},
      {"all open, from inside the shop", LateSave({{"ForgeUnlock", 1}}), "Accept",
       "ShopEntranceWindow.OpenWindow", butTheShop},
      {"all open, without personal notices", LateSave({{"ForgeUnlock", 1}}), "Decline", nullptr, always},
  };
  for (const auto& [what, save, answer, enter, round] : kCases) {
    SCOPED_TRACE(what);
    // Each case gets its own data folder, named after the case. In a shared one the first answer
    // would be remembered and the consent question would not appear again.
    options.dataFolder = folder / what;
    Launch(save);
    Press(answer);
    Press("OnStartButtonClicked");
    DismissPrompts();
    if (enter) Press(enter);
    EXPECT_EQ(BannerRound(), round);
  }

  // The line about the shop comes second, and gives way as soon as the player goes in.
  options.dataFolder = folder / "going in";
  Launch(LateSave());
  Press("Accept");
  Press("OnStartButtonClicked");
  DismissPrompts();
  Wait(45);
  Inspect("banner-shop");
  const Node& shopLine = *pilot->Field("BannerView", "notices").at(1);
  EXPECT_TRUE(shopLine.Shown());
  Press("ShopEntranceWindow.OpenWindow");
  // Half a second is far less than the 45 of a turn, so the line must have been hidden by entering
  // the shop and not by the banner moving on.
  Wait(0.5);
  EXPECT_FALSE(shopLine.Shown());
  Inspect("banner-in-the-shop");
}

TEST_F(DeviceServicesTest, AConsentErrorIsOnlyAWarning) {
  using enum ConsentService::Step;
  ReachHome();
  for (const auto& [step, warning] : {std::pair(Update, "UMP Update Error: "),
                                      {LoadForm, "UMP Form Load Error: "},
                                      {ShowForm, "UMP Show Error: "}}) {
    // The step must be set to fail before the new form starts, because the form goes through its
    // steps at once: 0.1 seconds later the warning is already in the log.
    The<ConsentService>().failingStep = step;
    StartAnother("consent-form");
    Wait(0.1);
    EXPECT_THAT(Events("log").dump(), HasSubstr(warning));
    EXPECT_FALSE(CanPress("Accept"));
  }
}

TEST_F(DeviceServicesTest, TheReviewPromptComesOnceAndOpensTheStoreIfThereIsOne) {
  ReachHome();
  // A stored 1 lets CheckPointReview open the dialog. Afterwards the value is 2, and a second call
  // opens nothing.
  Prefs::SetInt("firstReview", 1);
  Call("ReviewDialog", "CheckPointReview");
  Wait(0.1);
  Press("SwitchToNextPanel");
  Press("RequestReview");
  EXPECT_THAT(Device::Current().OpenedPages(), ElementsAre(testing::EndsWith("web/download.html#en")));
  Call("ReviewDialog", "CheckPointReview");
  EXPECT_FALSE(IsOpen("ReviewDialog"));
  EXPECT_EQ(Prefs::GetInt("firstReview"), 2);

  // Without a store page the request above opened the download page. With one set, the same
  // request goes to the store.
  ReviewManager::Instance()->storePage = "https://store.test/vellumark";
  Call("ReviewManager", "ReviewRequest");
  EXPECT_THAT(Events("log").dump(), HasSubstr("Opening https://store.test/vellumark"));
}

TEST_F(DeviceServicesTest, AShareWritesItsPictureOrLogsWhyNot) {
  ReachHome();
  const auto picture = Device::Current().CacheFolder() / "shared_img.png";
  // A folder standing at the picture's path makes writing the file fail. It has to be removed
  // again before the share that should succeed.
  std::filesystem::create_directory(picture);
  Call("ScreenShotShareManager", "TweetWithScreenshot");
  EXPECT_THAT(Errors(), testing::Contains(HasSubstr("shared_img.png")));
  EXPECT_FALSE(IsOpen("ShareSheet"));

  std::filesystem::remove(picture);
  Press("MenuWindow.OpenWindow");
  Press("Share");
  Wait(0.5);
  // The size rules out an empty or barely begun picture, which would pass a mere check for
  // existence.
  EXPECT_GT(std::filesystem::file_size(picture), 10'000u);
  EXPECT_TRUE(Shows(picture.string()));
  EXPECT_THAT(Events("log").dump(), HasSubstr("Share result: Shared"));

  // A copy that no store sells names no download page, and no place on the player's disk.
  Call("ScreenShotShareManager", "TweetGachaWithScreenshot");
  Wait(0.1);
  EXPECT_THAT(TextOf("ShareSheet", "shareText"),
              testing::EndsWith("I just pulled an SSR!\n\n⭐️Get the game here⭐️"));
}

class ShareTextTest : public EngineTest {
 protected:
  // The markup in DrawText names ScreenShotShareManager and ShareSheet, so their components must
  // be in the catalogue before Load.
  ShareTextTest() { AddServiceComponents(catalogue); }

  /// What the sheet shows of the text of a pack draw, with these two settings.
  std::string DrawText(const std::string& android, const std::string& ios) {
    Load(Format(R"(<node name="share" component="ScreenShotShareManager" android-page="{0}" ios-page="{1}">
                     <node ref="sheet" component="ShareSheet" active="false">
                       <text ref="subjectText"/><text ref="shareText" name="text"/><text ref="pathText"/>
                     </node>
                   </node>)",
                android, ios));
    Named("share").GetComponent<ScreenShotShareManager>()->TweetGachaWithScreenshot();
    Pass(0.1);
    return Named<Text>("text").GetText();
  }
};

TEST_F(ShareTextTest, OnlyAPublicStorePageGoesIntoASharedText) {
  constexpr std::string_view kHeading = "⭐️Get the game here⭐️";
  const std::string android = "https://play.example.com/store/apps/details?id=vellumark";
  const std::string ios = "https://apps.example.com/app/vellumark";
  const struct {
    std::string android, ios, lines;
  } kSettings[] = {
      {android, ios, "\n" + android + "\n" + ios},
      {"web/download.html", ios, "\n" + ios},
      {android, "file:///home/ana/vellumark/web/download.html", "\n" + android},
      {"", "", ""},
  };
  for (const auto& [androidPage, iosPage, lines] : kSettings) {
    SCOPED_TRACE(androidPage + " " + iosPage);
    const std::string text = DrawText(androidPage, iosPage);
    EXPECT_TRUE(
        text.starts_with("I'm playing the card game \"Vellumark\"\n#Vellumark\n\nI just pulled an SSR!"))
        << text;
    // The expected lines must follow the heading directly and end the text, so this also proves
    // that a refused page left no trace.
    EXPECT_TRUE(text.ends_with(std::string(kHeading) + lines)) << text;
  }
  // Each refused page is reported once, with its attribute and its value, in the order of the
  // settings above.
  EXPECT_THAT(complaints,
              ElementsAre(HasSubstr("android-page \"web/download.html\""),
                          HasSubstr("ios-page \"file:///home/ana/vellumark/web/download.html\"")));
}

TEST_P(Tour, DeviceServices) {
  // The consent question has to be inspected before ReachHome, which goes past it.
  Launch();
  Inspect("consent");
  ReachHome();
  Call("ScreenShotShareManager", "TweetGachaWithScreenshot");
  Inspect("share");
  Press("ShareSheet.Close");
  Call("ReviewDialog", "OpenWindow");
  Wait(0.1);
  Inspect("review");
  Press("SwitchToNextPanel");
  Inspect("review-ask");
  Press("ReviewDialog.CloseWindow");
  Call("DataTransferUI", "Open");
  Inspect("transfer");
}

}  // namespace
}  // namespace vm
