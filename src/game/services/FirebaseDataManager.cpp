/*
 * Signs a player in or up and moves the save to and from the account's record. Start launches the
 * initialisation, and each public operation runs as a routine through Perform, which waits until
 * that has ended, well or badly, then makes the call and polls the client while it is busy.
 * _isFirebaseReady decides between sending the request and reporting the stored initFailure. The
 * log gets the technical wording, while the callbacks get a Phrase in both languages.
 */
#include "game/services/FirebaseDataManager.h"

#include "game/services/BackupReasons.h"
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

/// Logs the failure in the words it came with, and tells the player its reason.
CloudClient::OnFailure LoggingFailure(const char* heading, FirebaseDataManager::OnFailure onFailure) {
  // The closure keeps only the pointer, so the heading has to be a literal or live as long as the
  // request.
  return [heading, onFailure](const CloudFailure& failure) {
    Log::Error(kLogPrefix + heading + failure.message);
    onFailure(ReasonOf(failure));
  };
}

/// Gives what went wrong, or nothing when the record is in the save.
std::optional<Phrase> Restore(const std::string& record) {
  // The order of the handlers matters: MalformedRecord is itself a std::exception, so the general
  // handler, if it came first, would blame the device for a damaged record.
  try {
    const std::string innerText = UnwrapRecord(record);
    Log::Info(kLogPrefix + "Base64デコード完了、復元開始");
    // The restore happens here, as an argument of the log line, so the line can't be dropped as
    // mere logging. If it throws, the line isn't written.
    Log::Info(kLogPrefix + Format("ダウンロード完了 ({0} キー)", ParseAndRestoreJson(innerText)));
    return std::nullopt;
  } catch (const MalformedRecord& error) {
    return Phrase{error.what(), "The saved game in the cloud is damaged and can't be read."};
  } catch (const std::exception& error) {
    return Phrase{error.what(), "The saved game could not be written on this device."};
  }
}

}  // namespace

/// What differs between signing in and signing up.
struct FirebaseDataManager::Door {
  // One pointer type serves both doors, so SignIn and SignUp must keep the same signature.
  decltype(&CloudClient::SignIn) enter;
  const char* successLog;
  const char* failureLog;
  const char* failureText;  // In Japanese, before the reason.
};

Routine FirebaseDataManager::InitializeFirebaseAsync() {
  // Looks about fifty times, every 0.2 of 10 seconds. Running out of time is no failure in itself:
  // the service is opened either way, and that decides the outcome.
  for (float budget = kReadinessSeconds; !FirebaseManager::IsFirebaseReady() && budget > 0;
       budget -= kReadinessStepSeconds) {
    co_await RealSeconds(kReadinessStepSeconds);
  }
  OpenService();
  if (!_isFirebaseReady) Log::Error(kLogPrefix + _initErrorMessage);
  // Comes last, after success and failure alike, because Perform waits on it: left true, it would
  // hold back every operation for good.
  initializing = false;
}

void FirebaseDataManager::OpenService() {
  if (const DependencyStatus status = CheckCloudDependencies(); !status.available) {
    _initErrorMessage = Format("Firebase 依存エラー: {0}", status.name);
    initFailure = {_initErrorMessage, "The backup can't be used: this device's save folder is read-only."};
    return;
  }
  try {
    Cloud().Open();
    _isFirebaseReady = true;
    Log::Info(kLogPrefix + "Firebase 初期化完了");
  } catch (const std::runtime_error& error) {
    _initErrorMessage = Format("Firebase 初期化例外: {0}", error.what());
    // The log's message keeps the exception's own words, while the player's gets the reason that
    // ReasonOf finds for them.
    const Phrase reason = ReasonOf({.message = error.what()});
    initFailure = {"Firebase 初期化例外: " + reason.jp, "The backup can't be used: " + reason.en};
  }
}

Routine FirebaseDataManager::Perform(std::function<void()> call) {
  while (initializing) co_await NextFrame();
  // The call may only report a refusal, in which case it adds no request of its own to wait for.
  call();
  while (Cloud().IsBusy()) {
    co_await NextFrame();
    Cloud().Poll();
  }
}

void FirebaseDataManager::SignInWithEmail(std::string email, std::string password, OnText onSuccess,
                                          OnFailure onFailure) {
  Authenticate({&CloudClient::SignIn,
                "Email login success. uid=", "SignInWithEmail failed: ", "ログインに失敗しました: "},
               email, password, onSuccess, onFailure);
}

void FirebaseDataManager::SignUpWithEmail(std::string email, std::string password, OnText onSuccess,
                                          OnFailure onFailure) {
  Authenticate({&CloudClient::SignUp,
                "Email signup success. uid=", "SignUpWithEmail failed: ", "登録に失敗しました: "},
               email, password, onSuccess, onFailure);
}

void FirebaseDataManager::Authenticate(const Door& door, std::string email, std::string password,
                                       OnText onSuccess, OnFailure onFailure) {
  // The door is a reference to the caller's temporary, but capturing by copy takes the Door
  // itself, so the handlers can run after Authenticate has returned.
  const auto onUser = [=](const std::string& uid) {
    Log::Info(door.successLog + uid);
    onSuccess(uid);
  };
  const auto onRefused = [=](const CloudFailure& failure) {
    Log::Error(door.failureLog + failure.message);
    const Phrase reason = ReasonOf(failure);
    // Only the Japanese gets the door's heading; the English reason stands alone.
    onFailure({door.failureText + reason.jp, reason.en});
  };
  Run(Perform([=, this] {
    if (!_isFirebaseReady) return onFailure({"Firebase未初期化: " + initFailure.jp, initFailure.en});
    (Cloud().*door.enter)(email, password, onUser, onRefused);
  }));
}

// Reports the reason before it gives false, so a caller has only to return. IsSignedIn is asked
// only once the service has opened.
bool FirebaseDataManager::CanTransfer(const OnFailure& onFailure) const {
  if (_isFirebaseReady && Cloud().IsSignedIn()) return true;
  onFailure(_isFirebaseReady ? Phrase{"ログインしていません", "Sign in first."}
                             : Phrase{"Firebase が未初期化です", initFailure.en});
  return false;
}

void FirebaseDataManager::UploadPlayerPrefs(OnDone onSuccess, OnFailure onFailure) {
  const auto onWritten = [=] {
    Log::Info(kLogPrefix + "アップロード完了");
    onSuccess();
  };
  Run(Perform([=, this] {
    if (!CanTransfer(onFailure)) return;
    // Collected inside the routine, so the record holds the save as it is when the request goes
    // out, not as it was when the upload was asked for.
    std::string record = WrapRecord(BuildJson(CollectAllPrefsEntries(CardSerials())));
    Log::Info(kLogPrefix + "アップロード (Base64難読化済み)");
    Cloud().WriteRecord(std::move(record), onWritten, LoggingFailure("アップロード失敗: ", onFailure));
  }));
}

void FirebaseDataManager::DownloadPlayerPrefs(OnDone onSuccess, OnFailure onFailure) {
  const auto onRecord = [=](const std::optional<std::string>& record) {
    // The request itself went well here, but the account has no record, so the player hears of a
    // failure and the log gets only a warning.
    if (!record) {
      const std::string message = "クラウドにデータがありません";
      Log::Warning(kLogPrefix + message);
      return onFailure({message, "This account has no saved game yet. Upload one first."});
    }
    if (const std::optional<Phrase> trouble = Restore(*record)) {
      Log::Error(kLogPrefix + "ダウンロード失敗: " + trouble->jp);
      return onFailure(*trouble);
    }
    onSuccess();
  };
  Run(Perform([=, this] {
    if (CanTransfer(onFailure)) Cloud().ReadRecord(onRecord, LoggingFailure("ダウンロード失敗: ", onFailure));
  }));
}

}  // namespace vm
