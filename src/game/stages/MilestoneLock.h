#pragma once

#include "engine/Component.h"
#include "game/state/Milestone.h"
#include "game/ui/HomeShell.h"

namespace vm {

/// Shows its node until the clear that `until` names, such as "Normal 7 Hard". With `tells`, a tap on it
/// says that clear.
class MilestoneLock : public Component, public HomePart {
 public:
  MilestoneLock();
  void Init(HomeShell&) override { node.SetActive(!until.Cleared()); }

 private:
  Milestone Parse(std::string_view text) const;

  Milestone until = Parse(Settings().Required("until"));
};

}  // namespace vm
