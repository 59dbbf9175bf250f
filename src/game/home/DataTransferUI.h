#pragma once

#include "engine/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "game/services/FirebaseDataManager.h"

namespace vm {

/// The panel for signing in and then uploading or downloading the saved game. It lies over every scene, so
/// that a download which ends late can still cover the game.
class DataTransferUI : public Component {
 public:
  OPERATIONS(Component, Open, Close, SetStatus, OnLoginClicked, OnSignUpClicked, OnUploadClicked,
             OnDownloadClicked);

  void Open();
  /// After a download this quits: the running game no longer matches its save.
  void Close();
  /// `text` is the Japanese that the panel has always shown; an English screen shows `english` instead.
  void SetStatus(const std::string& text, const std::string& english);
  void OnLoginClicked();
  void OnSignUpClicked();
  void OnUploadClicked();
  void OnDownloadClicked();

 private:
  using OnText = std::function<void(const std::string&)>;

  bool BeginSignIn(const Phrase& status);
  OnText SignedIn(Phrase heading);
  /// Shows a failure under its heading.
  FirebaseDataManager::OnFailure Failed(Phrase heading);
  /// The same for a sign-in, which may then be tried again.
  FirebaseDataManager::OnFailure Refused(Phrase heading);
  void EnableSignIn(bool enabled);
  void EnableTransfer(bool enabled);
  void AskForRestart();

  TextInput& emailInput = Ref<TextInput>("emailInput");
  TextInput& passwordInput = Ref<TextInput>("passwordInput");
  Button& loginButton = Ref<Button>("loginButton");
  Button& signUpButton = Ref<Button>("signUpButton");
  Button& uploadButton = Ref<Button>("uploadButton");
  Button& downloadButton = Ref<Button>("downloadButton");
  Text& statusText = Ref<Text>("statusText");
  NodeList untilRestored = Refs("untilRestored");
  NodeList onceRestored = Refs("onceRestored");
  bool restored = false;
};

}  // namespace vm
