/*
 * Reads the save's health once for the panel, then every half second for the warning, which
 * therefore also goes away by itself.
 */
#include "game/ui/SaveNotice.h"

#include "platform/Prefs.h"

namespace vm {

void SaveNotice::Start() {
  const std::filesystem::path movedTo = Prefs::GetHealth().movedAsideTo;
  unreadablePanel.SetActive(!movedTo.empty());
  movedToText.SetText(movedTo.filename().string());
  Every(0.5f, [this] { writeWarning.SetActive(Prefs::GetHealth().commitFailing); }).RealTime();
}

}  // namespace vm
