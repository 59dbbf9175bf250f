/*
 * Tells whether a card's effect list holds an effect, whatever its value.
 */
#include "game/define/CardDataSO.h"

#include <algorithm>

namespace vm {

bool CardDataSO::HasEffect(CardEffect effect) const {
  return std::ranges::find(effectList, effect, &CardEffectDefine::cardEffect) != effectList.end();
}

}  // namespace vm
