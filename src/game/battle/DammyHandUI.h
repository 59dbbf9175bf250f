#pragma once

#include "engine/Component.h"

namespace vm {

/// An invisible row of slots that gives the cards of the hand their places. A hand that the row can't hold
/// shrinks, into more rows if that keeps it larger, so that no card covers another.
class DammyHandUI : public Component {
 public:
  void SetHandNum(int count);
  void AddHandObj(int count);
  void RemoveHandObj(int count);
  void ApplyLayout() { layoutGroup.PlaceChildren(); }
  /// (0, 0) for a slot that doesn't exist.
  Vec2 GetHandPos(int index) const;
  /// The size that every slot has now; (0, 0) without a slot.
  Vec2 GetHandSize() const;
  OPERATIONS(Component, SetHandNum, AddHandObj, RemoveHandObj, ApplyLayout);

 private:
  Node& layoutGroup = Ref("layoutGroup");
  Prefab dammyHandPrefab{"hand-slot"};
  NodeList dammyHandList;
};

}  // namespace vm
