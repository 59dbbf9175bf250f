#pragma once

#include "engine/Component.h"
#include "engine/widgets/Text.h"
#include "game/define/Language.h"

namespace vm {

/// The desktop's share sheet: the text goes to the clipboard, and the sheet tells where the picture is.
class ShareSheet : public Component {
 public:
  OPERATIONS(Component, OpenPicture, Close);

  /// Answers whether the text reached the clipboard.
  bool Open(const std::filesystem::path& picture, const std::string& subject, const std::string& text);
  void OpenPicture();
  void Close();

 private:
  Text& subjectText = Ref<Text>("subjectText");
  Text& shareText = Ref<Text>("shareText");
  Text& pathText = Ref<Text>("pathText");
};

/// Captures the screen and hands it to the share sheet with a fixed text.
class ScreenShotShareManager : public Component {
 public:
  OPERATIONS(Component, TweetWithScreenshot, TweetGachaWithScreenshot);

  void TweetWithScreenshot() { Run(ShareProcess(Localized(defaultShareText, defaultShareTextEN))); }
  void TweetGachaWithScreenshot() { Run(ShareProcess(Localized(gachaShareText, gachaShareTextEN))); }

 private:
  Routine ShareProcess(std::string text);
  /// A line for each download page that the settings name, and only for a public address: a shared text must
  /// not carry a path of the player's disk.
  std::string DownloadLines();

  ShareSheet& sheet = Ref<ShareSheet>("sheet");
  const std::string downloadLines = DownloadLines();
  const std::string defaultShareText = "Vellumarkでここまで倒せたよ！ #Vellumark";
  const std::string gachaShareText =
      "今はこのゲームをやってるよ\nカードゲーム「Vellumark」\n#"
      "Vellumark\n\nSSR召喚をゲットしたよ！\n\n⭐️ゲームDLはこちら⭐️" +
      downloadLines;
  const std::string defaultShareTextEN = "Look how far I got in Vellumark! #Vellumark";
  const std::string gachaShareTextEN =
      "I'm playing the card game \"Vellumark\"\n#Vellumark\n\nI just pulled an SSR!\n\n"
      "⭐️Get the game here⭐️" +
      downloadLines;
};

}  // namespace vm
