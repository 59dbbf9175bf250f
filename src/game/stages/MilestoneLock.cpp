/*
 * Turns a setting of three words into the clear that ends the lock, and hooks up the button only
 * if the settings ask for it.
 */
#include "game/stages/MilestoneLock.h"

#include "game/define/Language.h"
#include "game/ui/LockNotice.h"
#include "platform/Format.h"

namespace vm {

MilestoneLock::MilestoneLock() {
  if (Settings().Flag("tells", false)) TellWhatOpens(NodeAs<Button>(), until);
}

Milestone MilestoneLock::Parse(std::string_view text) const {
  std::vector<std::string> words = Words(text);
  // Pads a short text with empty words so that the indexing below stays in bounds; words after the
  // third are dropped.
  words.resize(3);
  const auto type = ParseStageType(words[0]);
  const auto stage = ParseInt(words[1]);
  const auto level = ParseStageLevel(words[2]);
  if (!type || !stage || !level) Fail(Format("'{0}' names no level of a stage", text));
  return {*type, *stage, *level};
}

}  // namespace vm
