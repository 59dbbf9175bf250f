/*
 * Pays out rewards and words the messages about them. One table gives each reward type its sprite,
 * its label and the function that grants it, so Pay, Sprite and Label can't disagree about a type.
 * Pay grants first, then flushes the preferences, then redraws the wallet from the new amounts.
 */
#include "game/ui/Gift.h"

#include "game/define/Definitions.h"
#include "game/state/Data.h"
#include "game/ui/StatusBar.h"
#include "game/ui/Toast.h"
#include "platform/Format.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

void GiveSkin(Data& data, int) {
  Prefs::SetInt("SpecialSkin", 1);
  Prefs::SetInt("firstReview", 1);
  data.SpecialSkinUnlock();
}

void GiveHealth(Data&, int) {
  const int applied = Prefs::GetInt("DailyBonusHpAppliedCount");
  // At the limit the count stays as it is, and Pay still flushes and refreshes.
  if (applied < Data::DailyBonusMaxHpUpLimit) Prefs::SetInt("DailyBonusHpAppliedCount", applied + 1);
}

struct GiftKind {
  std::string_view sprite;
  Bilingual label;
  std::function<void(Data&, int amount)> give;
};

const GiftKind& KindOf(RewardType type) {
  // The enum's value is the index, so the rows must keep the order of RewardType: GachaTicket is 4
  // and finds the ticket row. A new type needs its row at the same position.
  static const GiftKind kKinds[] = {
      {"two-coins:gold", {"ゴールド×{0}", "Gold ×{0}"}, &Data::ChangePlayerGold},
      {"cut-diamond:tide", {"ジェム×{0}", "Gems ×{0}"}, &Data::ChangePlayerEXP},
      {"cape-armor:rose", {"限定スキン", "Special skin"}, GiveSkin},
      {"heart-plus:ember", {"最大HP+1", "Max HP +1"}, GiveHealth},
      {"ticket:dusk", {"ガチャ券×{0}", "Tickets ×{0}"}, &Data::ChangePlayerTicket},
      {InfoOf(Token::Iron).sprite, {"ミスリル鉱石×{0}", "Iron ×{0}"}, &Data::ChangePlayerIronToken},
  };
  return kKinds[static_cast<size_t>(type)];
}

}  // namespace

void Gift::Pay() const {
  KindOf(rewardType).give(*Data::instance, amount);
  Prefs::Flush();
  StatusBar::Instance().UpdateWallet();
}

std::string_view Gift::Sprite() const { return KindOf(rewardType).sprite; }

std::string Gift::Label() const { return Format(KindOf(rewardType).label.Get(), amount); }

void SayCardsAdded(const std::vector<int>& serials) {
  std::string names;
  // Each round handles one run of equal serials. For 7, 7, 9 it starts at 0 with two copies, then
  // moves to 2 with one. Only neighbours are compared, so 7, 9, 7 would name card 7 twice.
  for (size_t first = 0, copies = 1; first < serials.size(); first += copies, copies = 1) {
    while (first + copies < serials.size() && serials[first + copies] == serials[first]) ++copies;
    if (!names.empty()) names += Localized("、", ", ");
    names += Definitions::Get().Card(serials[first]).Name();
    if (copies > 1) names += Format(" ×{0}", copies);
  }
  Toast::Show(Format(Localized("カードを手に入れました：{0}", "Added to your cards: {0}"), names));
}

void SayReceived(std::string_view what) {
  Toast::Show(Format(Localized("受け取りました：{0}", "Received: {0}"), what));
}

std::string TicketsGot(int tickets) {
  return Format("You got {0} {1}!", tickets, tickets == 1 ? "ticket" : "tickets");
}

}  // namespace vm
