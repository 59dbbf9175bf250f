#pragma once

#include <span>

#include "engine/widgets/Text.h"
#include "game/ui/Gift.h"

namespace vm {

/// Fills a node that has an image named "giftIcon" and a text named "giftLabel".
inline void ShowGift(Node& view, const Gift& gift) {
  view.Child<Image>("giftIcon").SetSprite(gift.Sprite());
  view.Child<Text>("giftLabel").SetText(gift.Label());
}

inline void ShowGifts(const NodeList& views, std::span<const Gift> gifts) {
  for (size_t i = 0; i < gifts.size(); ++i) ShowGift(*views.at(i), gifts[i]);
}

}  // namespace vm
