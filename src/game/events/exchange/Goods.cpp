#include "game/events/exchange/Goods.h"

#include "game/define/Definitions.h"
#include "game/state/Data.h"
#include "game/ui/StatusBar.h"
#include "platform/Format.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

using enum Goods::Kind;

struct Look {
  std::string_view sprite;
  Bilingual name;
};

Look LookOf(const Goods& goods) {
  switch (goods.kind) {
    case Gold: return {"two-coins:gold", {"ゴールド ×{0}", "Gold ×{0}"}};
    case Gems: return {"cut-diamond:tide", {"ジェム ×{0}", "Gem ×{0}"}};
    case Tickets: return {"ticket:dusk", {"ガチャ券 ×{0}", "Ticket ×{0}"}};
    case StarCrystal: return {InfoOf(Token::Star2).sprite, InfoOf(Token::Star2).name};
    default: return {goods.sprite, goods.name};
  }
}

}  // namespace

std::string Goods::Sprite() const {
  return IsCard() ? Definitions::Get().Card(number).iconSprite : std::string(LookOf(*this).sprite);
}

std::string Goods::Name() const {
  return IsCard() ? Definitions::Get().Card(number).Name() : Format(LookOf(*this).name.Get(), number);
}

void Goods::Grant() const {
  Data& data = *Data::instance;
  switch (kind) {
    case Card: PlayerDeckData::ChangeStorageCardNum(number, 1); break;
    case Gold: data.ChangePlayerGold(number); break;
    case Gems: data.ChangePlayerEXP(number); break;
    case Tickets: data.ChangePlayerTicket(number); break;
    case StarCrystal: data.ChangePlayerStarToken2(number); break;
    case Flag: Prefs::SetInt(key, 1); break;
    case Counter: Prefs::AddInt(key, number); break;
    case StarTier:
    case StarFinalTier: break;
  }
  StatusBar::Instance().UpdateWallet();
}

}  // namespace vm
