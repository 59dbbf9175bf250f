#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/define/CardEffectDefine.h"

namespace vm {

/// The tags that the deck editor filters by. They combine with `|`.
enum class CardTagFilter : uint32_t {
  None = 0,
  OneEffect = 1 << 0,
  TwoOrMoreEffects = 1 << 1,
  ThreeOrMoreEffects = 1 << 2,
  Damage = 1 << 3,
  Heal = 1 << 4,
  Guard = 1 << 5,
  Special = 1 << 6,
  SynthesisOK = 1 << 7,
  SynthesisNG = 1 << 8,
  Adventurer = 1 << 9,
  Swordsman = 1 << 10,
  Healer = 1 << 11,
  Shaman = 1 << 12,
  Beast = 1 << 13,
  Princess = 1 << 14,
  Ninja = 1 << 15,
  Event = 1 << 16,
  ManaGreen = 1 << 17,
  ManaBlue = 1 << 18,
  ManaPurple = 1 << 19,
  ManaRed = 1 << 20,
  Cook = 1 << 21,
  PowerUp = 1 << 22,
};

constexpr CardTagFilter operator|(CardTagFilter a, CardTagFilter b) {
  return static_cast<CardTagFilter>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr CardTagFilter operator&(CardTagFilter a, CardTagFilter b) {
  return static_cast<CardTagFilter>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr CardTagFilter& operator|=(CardTagFilter& a, CardTagFilter b) { return a = a | b; }

enum class Rarity { R, SR, SSR };

constexpr Rarity RarityOf(int serialNum) {
  return serialNum < 2000 ? Rarity::R : serialNum < 3000 ? Rarity::SR : Rarity::SSR;
}

/// One kind of card.
struct CardDataSO {
  /// The serial of enemy cards and pure reward cards, which nobody can own.
  static constexpr int kNoSerial = -1;

  int serialNum = kNoSerial;
  std::string cardName_JP, cardName_EN;
  std::string iconSprite;
  std::vector<CardEffectDefine> effectList;
  int force = 0;
  int sellPrice = 0;
  bool sellable = false;
  CardTagFilter filterTags = CardTagFilter::None;
  std::string customFrameSprite;  // Empty: the usual frame.
  int totalEffectValue = 0;

  std::string Name() const { return Localized(cardName_JP, cardName_EN); }
  bool HasEffect(CardEffect effect) const;
  /// Whether the card has any of these tags.
  bool HasTag(CardTagFilter tags) const { return (filterTags & tags) != CardTagFilter::None; }
};

/// Cards of the definitions, which outlive everything that lists them.
using CardList = std::vector<const CardDataSO*>;

}  // namespace vm
