/*
 * Shows goods as a card or as a captioned picture; the host is passed to cards only, so pictures
 * report no presses to it.
 */
#include "game/events/exchange/GoodsView.h"

#include "game/define/Definitions.h"

namespace vm {

void ShowGoods(Node& parent, const Goods& goods, CardHost* host) {
  if (goods.IsCard()) {
    Card::Create(parent, Definitions::Get().Card(goods.number), host);
    return;
  }
  Node& view = Prefab("goods-picture").Instantiate(parent);
  view.Child<Image>("icon").SetSprite(goods.Sprite());
  view.Child<Text>("label").SetText(goods.Name());
}

}  // namespace vm
