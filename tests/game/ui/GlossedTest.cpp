/*
 * Walks the game to each place where one of these texts appears and checks that it is shown in the
 * language of the run and not in the other. A table pairs the steps that lead to a screen with its
 * two texts, and one loop runs the rows in order within the same test. Each row starts by going
 * home again, so it doesn't depend on where the one before it ended.
 */
#include <thread>

#include "game/define/Language.h"
#include "platform/CloudClient.h"
#include "support/GameTest.h"

namespace vm {
namespace {

using enum StageType;

/// The texts that the game has only in Japanese, each where a player meets it. A Japanese screen shows the
/// text as the game has always had it, and an English screen a line of the same meaning in its place.
class GlossTour : public TourOf<GameTest> {
 protected:
  void OpenTransferPanel() {
    ReachHome();
    Press("MenuWindow.OpenWindow");
    Press("DataTransferUI.Open");
  }

  // The tap comes first because typed text goes to the field that has the focus.
  void Type(const char* field, const char* text) {
    Tap(Field("DataTransferUI", field));
    Do({{"do", "type"}, {"text", text}});
  }

  // The answer comes in real time while the game moves only by frames, so the loop sleeps a little
  // and then runs a frame until the client is no longer busy.
  void Ask(const char* button) {
    Tap(Field("DataTransferUI", button));
    while (Device::Current().Single<CloudClient>().IsBusy()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      pilot->Frame();
    }
  }

  // A save with the six Star stages cleared on Easy and the given number of clears for the day.
  // Two clears show how many are still to go, and six show that the day is done.
  static Json StarDay(int clears) {
    std::vector<Milestone> stages;
    for (int stage = 0; stage < 6; ++stage) stages.push_back({Star, stage, StageLevel::Easy});
    Json save = Cleared(stages);
    save["DailyStarClearCount"] = clears;
    save["LastClaimDate"] = "20260901";
    save["StarEventUnlock"] = 1;
    return LateSave(save);
  }
};
IN_BOTH_LANGUAGES(GlossTour);

TEST_P(GlossTour, EachScreenShowsItsTextInTheGamesLanguageAlone) {
  struct Screen {
    // Labels a failure and, behind "glossed-", names the screen for Inspect.
    const char* name;
    std::function<void()> reach;
    const char* japanese;
    const char* english;
  };
  const Screen screens[] = {
      {"lucky-box-refilled",
       [&] {
         ReachHome({{"player_HebiYearToken", 150}});
         Call("HebiYearCardPanel", "Open");
         Call("HebiYearCardPanel", "ResetGacha");
       },
       "2回目", "Box 2"},
      {"errand-countdown",
       [&] {
         // The expected texts stop at "00:0" because the digits after it run down while the test
         // waits.
         ReachHome(LateSave());
         Call("TohoStageSelectWindow", "OpenWindow");
         Wait(0.5);
       },
       "出現まで: 00:0", "in 00:0"},
      {"star-clears-left",
       [&] {
         ReachHome(StarDay(2));
         Call("StarStageSelectWindow", "OpenWindow");
         Wait(0.5);
       },
       "あと2回", "2 to go"},
      {"star-done-today",
       [&] {
         ReachHome(StarDay(6));
         Call("StarStageSelectWindow", "OpenWindow");
         Wait(0.5);
       },
       "また明日…\nもらえるよ", "More\ntomorrow"},
      {"bell",
       [&] {
         ReachHome(LateSave());
         Press("DungeonWindow.CheckOpen");
         Tap(Field("DungeonWindow", "nightModeToggle"));
       },
       "挑戦可能", "Ready to ring"},
      {"transfer", [&] { OpenTransferPanel(); }, "メールとパスワードを入力してください",
       "Enter your e-mail address and a password."},
      {"transfer-wrong-password",
       [&] {
         OpenTransferPanel();
         Type("emailInput", "wren@atlas.test");
         Type("passwordInput", "open sesame");
         // Signing up first makes the address known, so that the login below fails for its
         // password.
         Ask("signUpButton");
         // What is sent now differs from the password that was signed up with.
         Type("passwordInput", "!");
         Ask("loginButton");
       },
       "ログイン失敗 ❌\nログインに失敗しました: メールアドレスかパスワードが違います。",
       "Sign-in failed ❌\nThe e-mail address or the password is wrong."},
      {"lucky-draw",
       [&] {
         // The row expects one particular prize, so the draw has to come out the same on every
         // run.
         ReachHome(LateSave());
         Press("RewardBoxIWindow.Open");
         Press("OnReceiveDailyRandomTicketButtonClick");
       },
       "超当たり！\nガチャ券 <color=#FF0000>3</color> 枚Get!", "A great win!\nYou got 3 tickets!"},
      {"mission-milestone",
       [&] {
         ReachHome(Cleared({{Special, 0, StageLevel::Easy}, {Special, 0, StageLevel::Normal}, kLessonsDone}));
         Press("OpenMisson");
         Tap(Field("MissionWindow", "stageButtons", 0));
       },
       "ガチャ券を3枚Getしました", "You got 3 tickets!"},
      {"share",
       [&] {
         ReachHome();
         Call("ScreenShotShareManager", "TweetWithScreenshot");
         Wait(0.5);
       },
       "Vellumarkでここまで倒せたよ！ #Vellumark", "Look how far I got in Vellumark! #Vellumark"},
  };
  for (const auto& [name, reach, japanese, english] : screens) {
    SCOPED_TRACE(name);
    // Called only to empty the list, so that errors from an earlier row are not laid to this one.
    Errors();
    reach();
    EXPECT_TRUE(Shows(Localized(japanese, english)));
    // With its arguments swapped, Localized gives the text of the other language.
    EXPECT_FALSE(Shows(Localized(english, japanese)));
    Inspect(std::string("glossed-") + name);
  }
  // Reads the sheet that the last row opened, so "share" has to stay at the end of the table.
  EXPECT_EQ(TextOf("ShareSheet", "subjectText"), Localized("シェア", "Share"));
}

}  // namespace
}  // namespace vm
