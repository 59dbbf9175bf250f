/*
 * Gives goods their picture and name and pays them out. Gold, gems and tickets go through a Gift,
 * cards are looked up in the definitions, a star crystal borrows from the Star2 token, and the
 * rest use their own fields.
 */
#include "game/events/exchange/Goods.h"

#include "game/define/Definitions.h"
#include "game/state/Data.h"
#include "game/ui/Gift.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

using enum Goods::Kind;

/// Empty for goods that don't go into the wallet.
std::optional<Gift> AsGift(const Goods& goods) {
  if (goods.kind == Gold) return Gift{RewardType::Gold, goods.number};
  if (goods.kind == Gems) return Gift{RewardType::EXP, goods.number};
  if (goods.kind == Tickets) return Gift{RewardType::GachaTicket, goods.number};
  return std::nullopt;
}

}  // namespace

std::string Goods::Sprite() const {
  if (IsCard()) return Definitions::Get().Card(number).iconSprite;
  if (const auto gift = AsGift(*this)) return std::string(gift->Sprite());
  return std::string(kind == StarCrystal ? InfoOf(Token::Star2).sprite : sprite);
}

std::string Goods::Name() const {
  if (IsCard()) return Definitions::Get().Card(number).Name();
  if (const auto gift = AsGift(*this)) return gift->Label();
  return (kind == StarCrystal ? InfoOf(Token::Star2).name : name).Get();
}

// At most one branch pays, since the kinds exclude each other. A card's number is its serial, so
// one copy is added; a flag becomes 1 whatever the number, while a counter grows by it.
void Goods::Grant() const {
  if (const auto gift = AsGift(*this)) gift->Pay();
  if (kind == Card) PlayerDeckData::ChangeStorageCardNum(number, 1);
  if (kind == StarCrystal) Data::instance->ChangePlayerStarToken2(number);
  if (kind == Flag) Prefs::SetInt(key, 1);
  if (kind == Counter) Prefs::AddInt(key, number);
}

}  // namespace vm
