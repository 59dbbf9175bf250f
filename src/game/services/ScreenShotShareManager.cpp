/*
 * Saves a picture of the screen and presents it in a sheet beside the text to share. ShareProcess
 * drives this as a coroutine: it hides the sheet, waits for the frame to end, saves the picture
 * and then calls ShareSheet::Open. The sheet fills its three texts and copies the share text, and
 * its path text is also what OpenPicture reads later.
 */
#include "game/services/ScreenShotShareManager.h"

#include "engine/Engine.h"
#include "engine/display/Capture.h"
#include "game/services/SoundManager.h"
#include "game/services/WebPage.h"
#include "platform/Desktop.h"
#include "platform/Device.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/WebAddress.h"

namespace vm {

bool ShareSheet::Open(const std::filesystem::path& picture, const std::string& subject,
                      const std::string& text) {
  subjectText.SetText(subject);
  shareText.SetText(text);
  pathText.SetText(std::filesystem::absolute(picture).string());
  node.SetActive(true);
  PlaySE(SEName::DecideA);
  return Desktop::CopyToClipboard(text);
}

void ShareSheet::OpenPicture() {
  PlaySE(SEName::DecideA);
  OpenPage(pathText.GetText(), kPictureIsAt);
}

void ShareSheet::Close() {
  node.SetActive(false);
  PlaySE(SEName::DecideB);
}

// Runs while the members are being initialised: downloadLines stands before the gacha texts in the
// class because they append it, and that order must stay.
std::string ScreenShotShareManager::DownloadLines() {
  std::string lines;
  for (const char* setting : {"android-page", "ios-page"}) {
    const std::string address = Settings().String(setting);
    if (IsPublicAddress(address)) {
      // The line break leads, so the result can be appended directly to a text and adds nothing
      // when no address qualifies.
      lines += "\n" + address;
    } else if (!address.empty()) {
      Log::Warning(Format("The shared text leaves out {0} \"{1}\": it names no public https:// page.",
                          setting, address));
    }
  }
  return lines;
}

// The text is taken by value so that it lives in the coroutine across the wait; a reference to the
// caller's temporary could dangle.
Routine ScreenShotShareManager::ShareProcess(std::string text) {
  // A sheet still open from an earlier share would otherwise be in the picture.
  sheet.node.SetActive(false);
  co_await EndOfFrame();
  const std::filesystem::path file = Device::Current().CacheFolder() / "shared_img.png";
  if (!ScreenCapture().Save(Engine::Get().Root(), file)) {
    Log::Error(Format("The picture to share could not be written to {0}.", file.string()));
    co_return;
  }
  const bool copied = sheet.Open(file, Localized("シェア", "Share"), text);
  Log::Info(Format("Share result: {0}, selected app: {1}", copied ? "Shared" : "NotShared", "Clipboard"));
}

}  // namespace vm
