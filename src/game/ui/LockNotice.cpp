/*
 * Gives a button a click handler that keeps its own copy of the milestone and words the toast at
 * each tap.
 */
#include "game/ui/LockNotice.h"

#include "game/define/Language.h"
#include "game/ui/Toast.h"
#include "platform/Format.h"

namespace vm {

void TellWhatOpens(Button& lock, const Milestone& until) {
  lock.onClick.Connect(lock, [until] {
    Toast::Show(Format(Localized("{0}クリアで解放", "Clear {0} to open this"), until.Name()));
  });
}

}  // namespace vm
