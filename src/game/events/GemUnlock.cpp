/*
 * Sells the one-time removal of LockPanel for EXP and remembers it under unlockKey, whose mere
 * presence means unlocked.
 */
#include "game/events/GemUnlock.h"

#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/ui/StatusBar.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {

void GemUnlock::CheckUnlock() { LockPanel.SetActive(!Prefs::HasKey(unlockKey)); }

void GemUnlock::TryUnlockEventStage() {
  // A balance of 29 is refused and 30 is enough. The key test keeps a second press from charging
  // again.
  if (Prefs::HasKey(unlockKey) || Data::instance->playerEXP < unlockCostEXP)
    return Log::Info("EXPが不足しているか、イベントは既に解除されています。");
  Data::instance->ChangePlayerEXP(-unlockCostEXP);
  Prefs::SetInt(unlockKey, 1);
  StatusBar::Instance().UpdateExpText();
  LockPanel.SetActive(false);
  PlaySE(SEName::CardLevelUp);
}

}  // namespace vm
