#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "game/define/Language.h"

namespace vm {

/// Moves the saved game between this device and an account's record. Every operation returns at once and
/// reports through one of its callbacks in a later frame, or at once when it can't even start.
class FirebaseDataManager : public Component {
 public:
  using OnDone = std::function<void()>;
  using OnText = std::function<void(const std::string&)>;
  /// A failure's message: in Japanese as the panel has always shown it, and in English.
  using OnFailure = std::function<void(const Phrase&)>;

  static FirebaseDataManager* Instance() { return Find<FirebaseDataManager>("FirebaseDataManager"); }

  /// Success gives the user's identifier, failure a message.
  void SignInWithEmail(std::string email, std::string password, OnText onSuccess, OnFailure onFailure);
  void SignUpWithEmail(std::string email, std::string password, OnText onSuccess, OnFailure onFailure);
  void UploadPlayerPrefs(OnDone onSuccess, OnFailure onFailure);
  /// After a success the save takes no more writes: the caller has to end the run.
  void DownloadPlayerPrefs(OnDone onSuccess, OnFailure onFailure);

 private:
  struct Door;

  void Start() override { Run(InitializeFirebaseAsync()); }
  Routine InitializeFirebaseAsync();
  void OpenService();
  /// Waits for the initialisation, makes a call, and takes its answer when it comes.
  Routine Perform(std::function<void()> call);
  void Authenticate(const Door& door, std::string email, std::string password, OnText onSuccess,
                    OnFailure onFailure);
  bool CanTransfer(const OnFailure& onFailure) const;

  bool initializing = true;
  bool _isFirebaseReady = false;
  std::string _initErrorMessage;
  /// `_initErrorMessage` as a player reads it.
  Phrase initFailure;
};

}  // namespace vm
