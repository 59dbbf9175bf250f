#include "game/services/FirebaseDataManager.h"

#include "game/services/BackupRecord.h"
#include "game/state/Data.h"
#include "game/state/FirebaseManager.h"
#include "platform/CloudClient.h"
#include "platform/CloudDependencies.h"
#include "platform/Device.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace vm {
namespace {

constexpr float kReadinessSeconds = 10;
constexpr float kReadinessStepSeconds = 0.2f;
const std::string kLogPrefix = "[FirebaseDataManager] ";

CloudClient& Cloud() { return Device::Current().Single<CloudClient>(); }

std::vector<int> CardSerials() {
  std::vector<int> serials;
  for (const CardDataSO* card : Data::instance->playerDeckData.allPlayerCardsList)
    serials.push_back(card->serialNum);
  return serials;
}

FirebaseDataManager::OnText LoggingFailure(const char* heading, FirebaseDataManager::OnText onFailure) {
  return [heading, onFailure](const std::string& message) {
    Log::Error(kLogPrefix + heading + message);
    onFailure(message);
  };
}

void Restore(const std::string& record) {
  const std::string innerText = UnwrapRecord(record);
  Log::Info(kLogPrefix + "Base64デコード完了、復元開始");
  Log::Info(kLogPrefix + Format("ダウンロード完了 ({0} キー)", ParseAndRestoreJson(innerText)));
}

}  // namespace

/// What differs between signing in and signing up.
struct FirebaseDataManager::Door {
  decltype(&CloudClient::SignIn) enter;
  const char* successLog;
  const char* failureLog;
  const char* failureText;
};

Routine FirebaseDataManager::InitializeFirebaseAsync() {
  for (float budget = kReadinessSeconds; !FirebaseManager::IsFirebaseReady() && budget > 0;
       budget -= kReadinessStepSeconds) {
    co_await RealSeconds(kReadinessStepSeconds);
  }
  OpenService();
  if (!_isFirebaseReady) Log::Error(kLogPrefix + _initErrorMessage);
  initializing = false;
}

void FirebaseDataManager::OpenService() {
  if (const DependencyStatus status = CheckCloudDependencies(); !status.available) {
    _initErrorMessage = Format("Firebase 依存エラー: {0}", status.name);
    return;
  }
  try {
    Cloud().Open();
    _isFirebaseReady = true;
    Log::Info(kLogPrefix + "Firebase 初期化完了");
  } catch (const std::runtime_error& error) {
    _initErrorMessage = Format("Firebase 初期化例外: {0}", error.what());
  }
}

Routine FirebaseDataManager::Perform(std::function<void()> call) {
  while (initializing) co_await NextFrame();
  call();
  while (Cloud().IsBusy()) {
    co_await NextFrame();
    Cloud().Poll();
  }
}

void FirebaseDataManager::SignInWithEmail(std::string email, std::string password, OnText onSuccess,
                                          OnText onFailure) {
  Authenticate({&CloudClient::SignIn,
                "Email login success. uid=", "SignInWithEmail failed: ", "ログインに失敗しました: "},
               email, password, onSuccess, onFailure);
}

void FirebaseDataManager::SignUpWithEmail(std::string email, std::string password, OnText onSuccess,
                                          OnText onFailure) {
  Authenticate({&CloudClient::SignUp,
                "Email signup success. uid=", "SignUpWithEmail failed: ", "登録に失敗しました: "},
               email, password, onSuccess, onFailure);
}

void FirebaseDataManager::Authenticate(const Door& door, std::string email, std::string password,
                                       OnText onSuccess, OnText onFailure) {
  const auto onUser = [=](const std::string& uid) {
    Log::Info(door.successLog + uid);
    onSuccess(uid);
  };
  const auto onRefused = [=](const std::string& message) {
    Log::Error(door.failureLog + message);
    onFailure(door.failureText + message);
  };
  Run(Perform([=, this] {
    if (!_isFirebaseReady) return onFailure("Firebase未初期化: " + _initErrorMessage);
    (Cloud().*door.enter)(email, password, onUser, onRefused);
  }));
}

bool FirebaseDataManager::CanTransfer(const OnText& onFailure) const {
  if (_isFirebaseReady && Cloud().IsSignedIn()) return true;
  onFailure(_isFirebaseReady ? "ログインしていません" : "Firebase が未初期化です");
  return false;
}

void FirebaseDataManager::UploadPlayerPrefs(OnDone onSuccess, OnText onFailure) {
  const auto onWritten = [=] {
    Log::Info(kLogPrefix + "アップロード完了");
    onSuccess();
  };
  Run(Perform([=, this] {
    if (!CanTransfer(onFailure)) return;
    std::string record = WrapRecord(BuildJson(CollectAllPrefsEntries(CardSerials())));
    Log::Info(kLogPrefix + "アップロード (Base64難読化済み)");
    Cloud().WriteRecord(std::move(record), onWritten, LoggingFailure("アップロード失敗: ", onFailure));
  }));
}

void FirebaseDataManager::DownloadPlayerPrefs(OnDone onSuccess, OnText onFailure) {
  const auto onRecord = [=](const std::optional<std::string>& record) {
    if (!record) {
      const std::string message = "クラウドにデータがありません";
      Log::Warning(kLogPrefix + message);
      return onFailure(message);
    }
    Restore(*record);
    onSuccess();
  };
  Run(Perform([=, this] {
    if (CanTransfer(onFailure)) Cloud().ReadRecord(onRecord, LoggingFailure("ダウンロード失敗: ", onFailure));
  }));
}

}  // namespace vm
