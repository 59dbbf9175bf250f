#include "game/home/DataTransferUI.h"

#include "engine/Engine.h"
#include "game/services/FirebaseDataManager.h"
#include "game/services/SoundManager.h"
#include "platform/Log.h"

namespace vm {

static FirebaseDataManager& Backup() { return *FirebaseDataManager::Instance(); }

void DataTransferUI::Open() {
  node.SetActive(true);
  PlaySE(SEName::DecideA);
  EnableTransfer(false);
  SetStatus("メールとパスワードを入力してください");
}

void DataTransferUI::Close() {
  if (restored) return Engine::Get().Quit();
  passwordInput.SetText("");
  node.SetActive(false);
  PlaySE(SEName::DecideB);
}

void DataTransferUI::SetStatus(const std::string& text) {
  if (!restored) statusText.SetText(text);
  Log::Info("[DataTransferUI] " + text);
}

void DataTransferUI::OnLoginClicked() {
  if (!BeginSignIn("ログイン処理中...")) return;
  Backup().SignInWithEmail(emailInput.GetText(), passwordInput.GetText(), SignedIn("ログイン済み ✅"),
                           Refused("ログイン失敗 ❌"));
}

void DataTransferUI::OnSignUpClicked() {
  if (!BeginSignIn("新規登録処理中...")) return;
  Backup().SignUpWithEmail(emailInput.GetText(), passwordInput.GetText(), SignedIn("登録＆ログイン完了 ✅"),
                           Refused("新規登録失敗 ❌"));
}

void DataTransferUI::OnUploadClicked() {
  SetStatus("アップロード中...");
  Backup().UploadPlayerPrefs(
      [this] { SetStatus("アップロード完了 ✅\nデータをクラウドに保存しました"); },
      [this](const std::string& message) { SetStatus("アップロード失敗 ❌\n" + message); });
}

void DataTransferUI::OnDownloadClicked() {
  SetStatus("ダウンロード中...");
  Backup().DownloadPlayerPrefs(
      [this] { AskForRestart(); },
      [this](const std::string& message) { SetStatus("ダウンロード失敗 ❌\n" + message); });
}

bool DataTransferUI::BeginSignIn(const std::string& status) {
  if (emailInput.GetText().empty() || passwordInput.GetText().empty()) {
    SetStatus("エラー: メールとパスワードを入力してください");
    return false;
  }
  EnableSignIn(false);
  SetStatus(status);
  return true;
}

DataTransferUI::OnText DataTransferUI::SignedIn(std::string heading) {
  return [this, heading](const std::string& uid) {
    SetStatus(heading + "\nUID: " + uid);
    EnableSignIn(true);
    EnableTransfer(true);
  };
}

DataTransferUI::OnText DataTransferUI::Refused(std::string heading) {
  return [this, heading](const std::string& message) {
    SetStatus(heading + "\n" + message);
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
  SetStatus("引継ぎ完了 ✅\nゲームを再起動してください");
  restored = true;
  for (Node* part : untilRestored) part->SetActive(false);
  for (Node* part : onceRestored) part->SetActive(true);
  node.SetActive(true);
}

}  // namespace vm
