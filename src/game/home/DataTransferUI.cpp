/*
 * Lets a player sign in and then save progress to a backup service or fetch it back. Requests are
 * answered through callbacks, which write the status and switch buttons: sign-in unlocks the
 * transfer buttons, and a finished download sets restored, after which the window can no longer be
 * closed without quitting the game. The callbacks hold a pointer to this window, so it must still
 * exist when an answer arrives.
 */
#include "game/home/DataTransferUI.h"

#include "engine/Engine.h"
#include "game/services/FirebaseDataManager.h"
#include "game/services/SoundManager.h"
#include "game/ui/Glossed.h"
#include "platform/Log.h"

namespace vm {

static FirebaseDataManager& Backup() { return *FirebaseDataManager::Instance(); }

void DataTransferUI::Open() {
  node.SetActive(true);
  PlaySE(SEName::DecideA);
  // Each opening starts with transfer locked; SignedIn unlocks it.
  EnableTransfer(false);
  SetStatus("メールとパスワードを入力してください", "Enter your e-mail address and a password.");
}

void DataTransferUI::Close() {
  // After a restore, closing ends the game instead of going back to it.
  if (restored) return Engine::Get().Quit();
  // Drops the password but leaves the e-mail address in its field.
  passwordInput.SetText("");
  node.SetActive(false);
  PlaySE(SEName::DecideB);
}

void DataTransferUI::SetStatus(const std::string& text, const std::string& english) {
  // Once restored, later messages go to the log alone and the request to restart stays on screen.
  if (!restored) ShowGlossed(statusText, text, english);
  Log::Info("[DataTransferUI] " + text);
}

void DataTransferUI::OnLoginClicked() {
  if (!BeginSignIn({"ログイン処理中...", "Signing in…"})) return;
  Backup().SignInWithEmail(emailInput.GetText(), passwordInput.GetText(),
                           SignedIn({"ログイン済み ✅", "Signed in ✅"}),
                           Refused({"ログイン失敗 ❌", "Sign-in failed ❌"}));
}

void DataTransferUI::OnSignUpClicked() {
  if (!BeginSignIn({"新規登録処理中...", "Signing up…"})) return;
  Backup().SignUpWithEmail(emailInput.GetText(), passwordInput.GetText(),
                           SignedIn({"登録＆ログイン完了 ✅", "Signed up and signed in ✅"}),
                           Refused({"新規登録失敗 ❌", "Sign-up failed ❌"}));
}

void DataTransferUI::OnUploadClicked() {
  SetStatus("アップロード中...", "Uploading…");
  Backup().UploadPlayerPrefs(
      [this] {
        SetStatus("アップロード完了 ✅\nデータをクラウドに保存しました",
                  "Uploaded ✅\nYour progress is saved in the cloud.");
      },
      Failed({"アップロード失敗 ❌", "Upload failed ❌"}));
}

void DataTransferUI::OnDownloadClicked() {
  SetStatus("ダウンロード中...", "Downloading…");
  Backup().DownloadPlayerPrefs([this] { AskForRestart(); },
                               Failed({"ダウンロード失敗 ❌", "Download failed ❌"}));
}

bool DataTransferUI::BeginSignIn(const Phrase& status) {
  if (emailInput.GetText().empty() || passwordInput.GetText().empty()) {
    SetStatus("エラー: メールとパスワードを入力してください",
              "Enter both your e-mail address and a password.");
    return false;
  }
  // Locks both sign-in buttons while a request runs, so a second one cannot be started. SignedIn
  // and Refused unlock them; a path that skipped both would leave them locked.
  EnableSignIn(false);
  SetStatus(status.jp, status.en);
  return true;
}

// The heading is captured by value, since the caller's phrase is gone by the time the answer
// comes.
DataTransferUI::OnText DataTransferUI::SignedIn(Phrase heading) {
  return [this, heading](const std::string& uid) {
    SetStatus(heading.jp + "\nUID: " + uid, heading.en + "\nUID: " + uid);
    EnableSignIn(true);
    EnableTransfer(true);
  };
}

FirebaseDataManager::OnFailure DataTransferUI::Failed(Phrase heading) {
  return [this, heading](const Phrase& message) {
    SetStatus(heading.jp + "\n" + message.jp, heading.en + "\n" + message.en);
  };
}

FirebaseDataManager::OnFailure DataTransferUI::Refused(Phrase heading) {
  // Adds the unlocking of sign-in to what Failed does. Upload and download use Failed directly
  // because they do not lock those buttons.
  return [this, failed = Failed(std::move(heading))](const Phrase& message) {
    failed(message);
    EnableSignIn(true);
  };
}

void DataTransferUI::EnableSignIn(bool enabled) {
  loginButton.interactable = signUpButton.interactable = enabled;
}
void DataTransferUI::EnableTransfer(bool enabled) {
  uploadButton.interactable = downloadButton.interactable = enabled;
}

void DataTransferUI::AskForRestart() {
  // Must come before restored is set, or SetStatus would no longer show this text.
  SetStatus("引継ぎ完了 ✅\nゲームを再起動してください", "Transfer complete ✅\nPlease restart the game.");
  restored = true;
  for (Node* part : untilRestored) part->SetActive(false);
  for (Node* part : onceRestored) part->SetActive(true);
  // Brings the window back if the player closed it during the download.
  node.SetActive(true);
}

}  // namespace vm
