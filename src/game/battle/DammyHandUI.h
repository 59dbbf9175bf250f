#pragma once

#include "engine/Component.h"

namespace vm {

/// An invisible row of slots that gives the cards of the hand their places.
class DammyHandUI : public Component {
 public:
  void SetHandNum(int count);
  void AddHandObj(int count);
  void RemoveHandObj(int count);
  void ApplyLayout() { layoutGroup.PlaceChildren(); }
  /// (0, 0) for a slot that doesn't exist.
  Vec2 GetHandPos(int index) const;
  OPERATIONS(Component, SetHandNum, AddHandObj, RemoveHandObj, ApplyLayout);

 private:
  Node& layoutGroup = Ref("layoutGroup");
  Prefab dammyHandPrefab{"hand-slot"};
  NodeList dammyHandList;
};

}  // namespace vm
