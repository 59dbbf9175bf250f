#pragma once

#include "game/events/exchange/Goods.h"
#include "game/ui/Card.h"

namespace vm {

/// Puts the goods under `parent`: the card itself, or a picture over its name.
void ShowGoods(Node& parent, const Goods& goods, CardHost* host = nullptr);

}  // namespace vm
