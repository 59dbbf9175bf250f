/*
 * Works the data transfer panel the way a player does and checks its status text, its buttons and
 * the save that results. Some tests start a backup server of their own and put its address in the
 * options before the game is launched. An account has to be signed up or signed in before a save
 * can be uploaded or downloaded. A finished download leaves the game fit only for quitting, and
 * the new save is read at the next launch.
 */
#include <thread>

#include "cloud/HttpServer.h"
#include "game/define/Language.h"
#include "game/services/BackupRecord.h"
#include "platform/CloudClient.h"
#include "support/GameTest.h"
#include "support/HttpPlayer.h"

namespace vm {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class DataTransferTest : public GameTest {
 protected:
  void OpenPanel() {
    Press("MenuWindow.OpenWindow");
    Press("DataTransferUI.Open");
  }

  void Type(const char* field, const char* text) {
    Tap(Field("DataTransferUI", field));
    // The typed text names no field, so the tap has to come first to give the right one the focus.
    Do({{"do", "type"}, {"text", text}});
  }

  // Every test uses this one account, which is how a second device can sign in to the first one's
  // backup. The log check for the password relies on the same words.
  void TypeAccount() {
    Type("emailInput", "wren@atlas.test");
    Type("passwordInput", "open sesame");
  }

  /// Presses a button and gives the status that its answer leaves.
  std::string Ask(const char* button) {
    Tap(Field("DataTransferUI", button));
    // The sleep gives the request real time while Frame keeps the game running. The loop ends only
    // when the client is idle, so the status read afterwards is the final one.
    while (Device::Current().Single<CloudClient>().IsBusy()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      pilot->Frame();
    }
    return TextOf("DataTransferUI", "statusText");
  }

  bool Enabled(const char* button) { return Field("DataTransferUI", button).Interactable(); }

  /// The status as an English screen shows it, and empty on a Japanese one.
  std::string EnglishStatus() {
    // The English wording is a separate text next to the status, found through their common
    // parent.
    return Field("DataTransferUI", "statusText").Parent()->Child<Text>("english").GetText();
  }
};

using DataTransferTour = TourOf<DataTransferTest>;
// The fixture needs its own tour, so that tests which run in both languages can use the helpers
// above.
IN_BOTH_LANGUAGES(DataTransferTour);

TEST_F(DataTransferTest, MovesASaveToAnotherDeviceAndThenOnlyQuits) {
  cloud::BackupService service(folder / "server");
  const cloud::HttpServer server(service, {});
  options.cloudUrl = server.Url();
  ReachHome(LateSave({{"playerStarToken", 12}}));
  OpenPanel();
  Inspect("transfer");
  TypeAccount();
  EXPECT_THAT(Ask("signUpButton"), StartsWith("登録＆ログイン完了 ✅\nUID: "));
  Inspect("transfer-signed-in");
  EXPECT_EQ(Ask("uploadButton"), "アップロード完了 ✅\nデータをクラウドに保存しました");
  // Kept from the first device, to compare with what the second one holds at the end.
  const std::string clears = Prefs::GetString("ClearStages");

  // A different data folder acts as a second device with no save of its own, while the server
  // keeps running with the uploaded one.
  options.dataFolder = folder / "other";
  options.language = "ja";
  ReachHome();
  OpenPanel();
  TypeAccount();
  EXPECT_THAT(Ask("loginButton"), StartsWith("ログイン済み ✅\nUID: "));
  Inspect("transfer-signed-in");
  EXPECT_THAT(Events("log").dump(), testing::Not(HasSubstr("open sesame")));
  EXPECT_EQ(Ask("downloadButton"), "引継ぎ完了 ✅\nゲームを再起動してください");
  Inspect("transfer-done");
  EXPECT_FALSE(CanPress("MenuWindow.OpenWindow"));
  // A change made after the download must not be written over the downloaded save. The relaunch
  // below still finds 124800.
  Data::instance->ChangePlayerGold(1);
  Press("DataTransferUI.Close");
  EXPECT_TRUE(Engine::Get().Quitting());

  Launch();
  EXPECT_EQ(Data::instance->playerGold, 124800);
  EXPECT_EQ(Prefs::GetInt("playerStarToken"), 12);
  EXPECT_EQ(Prefs::GetString("ClearStages"), clears);
}

TEST_F(DataTransferTest, ARecordThatMarksItsGameInTextIsStillLoadedAfterTheRestart) {
  ReachHome();
  OpenPanel();
  TypeAccount();
  Ask("signUpButton");
  // Written past the panel, so that the record can carry "Init" as a string where the upload
  // button would not be involved. The sign-up comes first because the record belongs to an
  // account.
  Device::Current().Single<CloudClient>().WriteRecord(
      WrapRecord(R"({"Init":{"type":"string","value":"1"},"Player_Gold":{"type":"int","value":"4321"},)"
                 R"("ClearStages":{"type":"string","value":"0_1_0"}})"),
      [] {}, {});
  // Nothing waits for the direct write itself, but this call returns only once the client is idle
  // again.
  Ask("loginButton");
  EXPECT_EQ(Ask("downloadButton"), "引継ぎ完了 ✅\nゲームを再起動してください");
  Press("DataTransferUI.Close");

  Launch();
  EXPECT_EQ(Data::instance->playerGold, 4321);
  EXPECT_EQ(Prefs::GetString("ClearStages"), "0_1_0");
}

TEST_F(DataTransferTest, FailuresShowInTheStatusAndLeaveThePanelUsable) {
  ReachHome();
  OpenPanel();
  EXPECT_EQ(Ask("loginButton"), "エラー: メールとパスワードを入力してください");
  TypeAccount();
  EXPECT_THAT(Ask("loginButton"), StartsWith("ログイン失敗 ❌\nログインに失敗しました: "));
  // Exactly one error: the refusal of empty fields before it was shown to the player but not
  // logged as an error.
  EXPECT_THAT(Errors(), testing::ElementsAre(StartsWith("SignInWithEmail failed: ")));
  Inspect("transfer-failed");
  EXPECT_FALSE(Enabled("downloadButton"));
  Ask("signUpButton");
  // A new account has no record yet, which is reported differently from a record that cannot be
  // read.
  EXPECT_EQ(Ask("downloadButton"), "ダウンロード失敗 ❌\nクラウドにデータがありません");

  Device::Current().Single<CloudClient>().WriteRecord(R"({"data":"eyJhIjo="})", [] {}, {});
  Ask("loginButton");
  EXPECT_THAT(Ask("downloadButton"), StartsWith("ダウンロード失敗 ❌\nデータ形式が不正です"));
  EXPECT_THAT(Errors(), testing::SizeIs(1));

  Press("DataTransferUI.Close");
  // After failures, closing the panel just closes it. Only a completed download turns closing into
  // quitting.
  EXPECT_FALSE(Engine::Get().Quitting());
  Press("DataTransferUI.Open");
  // Reopening the panel starts over: uploading is disabled again and the password field is empty.
  EXPECT_FALSE(Enabled("uploadButton"));
  EXPECT_EQ(TextOf("DataTransferUI", "passwordInput"), "");
}

TEST_F(DataTransferTest, AnAddressThatWouldExposeThePasswordIsNeverCalled) {
  options.cloudUrl = "http://192.0.2.1";
  ReachHome();
  // The address is refused while the game starts, before the panel is opened, so the sign-in later
  // finds no service set up.
  EXPECT_THAT(Errors(), testing::ElementsAre(HasSubstr("https://")));
  OpenPanel();
  TypeAccount();
  EXPECT_THAT(Ask("loginButton"), StartsWith("ログイン失敗 ❌\nFirebase未初期化: "));
}

TEST_P(DataTransferTour, ASaveTooLargeForTheServiceIsRefusedBeforeItIsSent) {
  cloud::BackupService service(folder / "server");
  // Optional so that the server can be stopped in the middle of the test while the service object
  // lives on.
  std::optional<cloud::HttpServer> server(std::in_place, service, cloud::ServerOptions{});
  options.cloudUrl = server->Url();
  // A history that reads as no cards, and makes the record a little larger than the service takes.
  ReachHome(LateSave({{"DrawnCardHistory", std::string(3'200'000, '7')}}));
  OpenPanel();
  TypeAccount();
  Ask("signUpButton");
  server.reset();  // An upload that went out would now find nobody to answer it.
  Ask("uploadButton");
  EXPECT_TRUE(Shows(Localized("アップロード失敗 ❌\nデータが大きすぎて保存できません。",
                              "Upload failed ❌\nThe saved game is too large to upload.")));
  // The logged reason is the size, not a failed connection, which shows that the record was held
  // back before sending.
  EXPECT_THAT(Errors(), testing::ElementsAre(HasSubstr("アップロード失敗: The record is larger")));
  Inspect("transfer-too-large");
}

TEST_P(DataTransferTour, ARefusedSignUpOrSignInSaysWhichLimitItMetAndWhenToTryAgain) {
  int64_t now = 1'000'000;
  // The service reads its time from this variable, so the test can let a limit run out without
  // waiting.
  cloud::BackupService service(folder / "server", [&now] { return now; });
  const cloud::HttpServer server(service, {});
  // Uses up the sign-ups allowed to one address, each with a different account, so that the game's
  // own sign-up is the one too many.
  for (int i = 0; i < cloud::BackupService::kSignUpsPerAddress; ++i) {
    HttpPlayer(server.Url(), "/signup", std::to_string(i) + "@b.test");
  }
  options.cloudUrl = server.Url();
  ReachHome();
  OpenPanel();
  TypeAccount();
  now += 60;
  EXPECT_EQ(
      Ask("signUpButton"),
      "新規登録失敗 ❌\n登録に失敗しました: "
      "このネットワークから作られたアカウントが多すぎます。4分ほど待ってから、もう一度お試しください。");
  EXPECT_EQ(EnglishStatus(),
            Localized("",
                      "Sign-up failed ❌\nToo many accounts have been made from this network. Try again in 4 "
                      "minutes."));
  EXPECT_THAT(Errors(), testing::ElementsAre(HasSubstr("Too many sign-ups")));
  Inspect("transfer-too-many-accounts");

  // The sign-up was refused, so this account does not exist, yet the answer is that of a wrong
  // password and the attempts still count towards the limit.
  for (int i = 0; i < cloud::BackupService::kAttemptsPerAccount; ++i) {
    EXPECT_THAT(Ask("loginButton"), HasSubstr("パスワードが違います"));
  }
  EXPECT_EQ(Ask("loginButton"),
            "ログイン失敗 ❌\nログインに失敗しました: "
            "ログインの失敗が続きました。1分ほど待ってから、もう一度お試しください。");
  EXPECT_EQ(EnglishStatus(),
            Localized("", "Sign-in failed ❌\nToo many failed sign-ins. Try again in a minute."));
  EXPECT_THAT(Errors(), testing::SizeIs(cloud::BackupService::kAttemptsPerAccount + 1));
  Inspect("transfer-too-many-sign-ins");

  // Together with the 60 seconds added earlier, exactly kSignUpSeconds have passed since the first
  // sign-ups, and that is enough for a new one.
  now += cloud::BackupService::kSignUpSeconds - 60;
  EXPECT_THAT(Ask("signUpButton"), StartsWith("登録＆ログイン完了 ✅\nUID: "));
}

}  // namespace
}  // namespace vm
