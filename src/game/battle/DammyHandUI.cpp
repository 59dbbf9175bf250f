/*
 * Keeps as many slot nodes as the hand needs and reports where they lie and how large they are.
 */
#include "game/battle/DammyHandUI.h"

namespace vm {

void DammyHandUI::SetHandNum(int count) {
  // The cast keeps the difference signed: 3 wanted with 5 present gives -2, so two slots go.
  const int missing = count - static_cast<int>(dammyHandList.size());
  missing > 0 ? AddHandObj(missing) : RemoveHandObj(-missing);
}

void DammyHandUI::AddHandObj(int count) {
  for (; count > 0; --count) dammyHandList.push_back(&dammyHandPrefab.Instantiate(layoutGroup));
}

void DammyHandUI::RemoveHandObj(int count) {
  for (; count > 0 && !dammyHandList.empty(); --count) {
    dammyHandList.front()->Destroy();
    dammyHandList.erase(dammyHandList.begin());
  }
}

Vec2 DammyHandUI::GetHandPos(int index) const {
  return index >= 0 && index < std::ssize(dammyHandList) ? dammyHandList[index]->Position() : Vec2{};
}

Vec2 DammyHandUI::GetHandSize() const {
  return dammyHandList.empty() ? Vec2{} : dammyHandList.back()->Size();
}

}  // namespace vm
