#include "support/ReferencePlayer.h"

#include "game/battle/CharacterManager.h"
#include "game/battle/FieldManager.h"
#include "game/state/Data.h"
#include "pilot/Screen.h"
#include "support/Forecast.h"

namespace vm {
namespace {

constexpr int kKeep = -1;
constexpr size_t kMostCardsWeighed = 7, kMostCardsHeldOver = 2;

Face FaceOf(const Card& card) {
  return Face::Read(card.effects, card.forcePoint, card.controllerCharaID, Data::instance->playerJob);
}

Standing StandingNow() {
  const auto& characters = *Find<CharacterManager>();
  return {characters.nowHP, characters.maxHP, characters.Points(Card::CharaID_Enemy, StatusEffectType::Armor),
          characters.Points(Card::CharaID_Enemy, StatusEffectType::Break) > 0,
          Data::instance->nowEventStageID >= 0};
}

/// Finds the best slot, or none, for each card of a hand.
struct Search {
  void Try(size_t index, const Board& board, double spent, size_t laid) {
    if (index == hand.size()) {
      // The last card of all must stay in hand, or the battle is lost whatever it does.
      const bool runsOut = pileIsEmpty && laid == hand.size();
      const double value = Appraise(board, standing) - spent - (runsOut ? 5000 : 0);
      if (value > bestValue) bestValue = value, best = slots;
      return;
    }
    const Face& card = hand[index];
    slots[index] = kKeep;
    Try(index + 1, board, spent, laid);
    for (int slot = 0; slot < std::ssize(board); ++slot) {
      if (board[slot] && !board[slot]->Accepts(card)) continue;
      Board after = board;
      after[slot] = board[slot] ? board[slot]->ComposedWith(card) : card;
      slots[index] = slot;
      Try(index + 1, after, spent + thrift * std::max(card.Worth(), 2.0), laid + 1);
    }
  }

  Standing standing;
  std::vector<Face> hand;
  bool pileIsEmpty = false;
  double thrift = 0;  // How much of its worth a card must bring in to be laid now.
  std::vector<int> slots, best;
  double bestValue = -1e9;
};

Json PathTo(const Card& card) { return {{"node", Screen::PathOf(card.node)}}; }

}  // namespace

void ReferencePlayer::LayCards() {
  const Json state = AwaitTurn();
  const auto& field = *Find<FieldManager>();
  std::vector<Card*> hand = field.CardsIn(CardZone::ZoneType::Hand);
  hand.resize(std::min(hand.size(), kMostCardsWeighed));
  // Bases go down first and parts last. Heavy cards lead, so that a slot they clear can be used again.
  std::ranges::stable_sort(hand, {}, [](const Card* card) {
    return std::tuple(!FaceOf(*card).baseOnly, FaceOf(*card).partsOnly, -card->forcePoint);
  });

  Search search{.standing = StandingNow(), .pileIsEmpty = field.playerDeckData.empty()};
  for (const Card* card : hand) search.hand.push_back(FaceOf(*card));
  search.slots.resize(hand.size());
  const double neededEach =
      search.standing.health[1] / static_cast<double>(field.playerDeckData.size() + hand.size() + 1);
  const bool scarce = neededEach > 10 && !search.standing.forTheBiggestHit;
  search.thrift = scarce ? 0.8 : 0.35;
  Board board;
  for (int slot = 0; slot < std::ssize(board); ++slot) {
    if (const Card* lying = field.CardInSlot(slot)) board[slot] = FaceOf(*lying);
  }
  search.Try(0, board, 0, 0);

  std::vector<Card*> kept;
  for (size_t i = 0; i < hand.size(); ++i) {
    if (search.best[i] == kKeep) {
      kept.push_back(hand[i]);
    } else {
      Drag(PathTo(*hand[i]), state["slots"][search.best[i]]);
    }
  }
  // A hand that never changes would play the same turn for ever.
  const bool idle = !kept.empty() && kept.size() == hand.size();
  if (!idle && (scarce || kept.size() <= kMostCardsHeldOver || field.playerDeckData.size() < 8)) return;
  Drag(PathTo(**std::ranges::min_element(kept, {}, [](const Card* card) { return FaceOf(*card).Worth(); })),
       state["trash"]);
}

}  // namespace vm
