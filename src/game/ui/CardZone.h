#pragma once

#include "engine/Component.h"

namespace vm {

/// A place of the battle field where a card can be dropped.
class CardZone : public Component {
 public:
  enum class ZoneType { Hand, PlayBoard0, PlayBoard1, PlayBoard2, PlayBoard3, Trash };

  static constexpr ZoneType OfSlot(int slot) { return static_cast<ZoneType>(slot + 1); }
  static constexpr bool IsBoard(ZoneType zone) { return zone != ZoneType::Hand && zone != ZoneType::Trash; }

  ZoneType zoneType = Settings().Choice(
      "zoneType", {"Hand", "PlayBoard0", "PlayBoard1", "PlayBoard2", "PlayBoard3", "Trash"}, ZoneType::Hand);
};

}  // namespace vm
