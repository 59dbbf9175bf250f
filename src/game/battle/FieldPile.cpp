// The part of FieldManager that takes cards from the pile and puts them back.
#include "game/battle/FieldManager.h"
#include "game/services/SoundManager.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace vm {
namespace {

constexpr size_t kLowPile = 9;
constexpr Color kLowPileColor = Color::Of(1, 0.92156863f, 0.015686275f);

const CardDataSO* AnyOf(const CardList& cards) {
  // The list must not be empty, since an element is read in any case. Copies count separately, so
  // a card held three times has three chances.
  return cards[Random::Range(0, static_cast<int>(cards.size()))];
}

void RemoveOneCopy(CardList& cards, const CardDataSO* definition) {
  // Definitions are compared by pointer, and a card that isn't in the list leaves it unchanged.
  if (const auto found = std::ranges::find(cards, definition); found != cards.end()) cards.erase(found);
}

}  // namespace

void FieldManager::DrawCardsUntilNum(int num) {
  const int held = HandCount();
  // A hand that is already large enough isn't cut down; its slots and places are just refreshed.
  if (num <= held) return CheckHandCardsNum();
  // The pile limits the draw: 3 held, 5 wanted and 1 in the pile give 4, so one card is drawn.
  const int full = held + std::min(num - held, static_cast<int>(playerDeckData.size()));
  // All slots exist and the held cards have moved over before the first new card appears, so each
  // one can fly straight to its own slot.
  dammyHandUI.SetHandNum(full);
  AlignHand();
  // Dragging is refused until the last step clears this flag. With nothing to draw, that step is
  // the only one.
  isDrawing = true;
  drawing.Kill();
  drawing = Animate();
  for (int handID = held; handID < full; ++handID)
    drawing.Call([this, handID] { DrawCard(handID); }).Wait(0.1f);
  drawing.Call([this] { isDrawing = false; });
}

void FieldManager::DrawCard(int handID) { DrawFrom(playerDeckData, handID); }

void FieldManager::DrawFrom(const CardList& candidates, int handID) {
  // The pile may have been emptied by something else between the planning of this step and its
  // turn.
  if (candidates.empty()) return;
  const CardDataSO* definition = AnyOf(candidates);
  // The candidates may be the pile itself, so the choice is made before the removal and the list
  // isn't read afterwards.
  RemoveOneCopy(playerDeckData, definition);
  Place(MakeCard(*definition, Card::CharaID_Player, deckIconTrs.Position()), Zone::Hand,
        dammyHandUI.GetHandPos(handID));
  PrintPlayerDeckNum();
}

void FieldManager::DrawExtraFrom(const CardList& candidates) {
  if (candidates.empty()) return;
  const int held = HandCount();
  // The extra slot must exist before DrawFrom asks for its position: with 4 cards held there are 5
  // slots, and the new card takes index 4.
  dammyHandUI.SetHandNum(held + 1);
  DrawFrom(candidates, held);
  AlignHand();
}

void FieldManager::DrawOneCardFromEffect() { DrawExtraFrom(playerDeckData); }

void FieldManager::DrawOneCardByIdRange(int idMin, int idMax) {
  if (playerDeckData.empty()) return;
  if (HasCardInIdRange(idMin, idMax)) return DrawExtraFrom(PileCardsInRange(idMin, idMax));
  Log::Warning(Format("[DrawCardByIdRange] No cards found in range {0}-{1}. Falling back to normal draw.",
                      idMin, idMax));
  DrawOneCardFromEffect();
}

CardList FieldManager::PileCardsInRange(int idMin, int idMax) const {
  CardList cards = playerDeckData;
  // Both ends of the range belong to it.
  std::erase_if(cards,
                [=](const CardDataSO* card) { return card->serialNum < idMin || card->serialNum > idMax; });
  return cards;
}

void FieldManager::ReturnToDeck(int amount) {
  CardList inHand;
  // Cards in the hand are withheld, so only copies that have left both pile and hand can return.
  // AddDeckCardsNum withholds nothing.
  for (const Card* card : CardsIn(Zone::Hand)) inHand.push_back(card->baseCardData);
  PutBack(amount, inHand);
}

void FieldManager::PutBack(int amount, const CardList& withheld) {
  // The copies of one card lie together, cards in the order in which the deck first holds them.
  CardList missing;
  for (const CardDataSO* definition : playerDeckData_BackUp) {
    if (std::ranges::find(missing, definition) != missing.end()) continue;
    // Three copies in the deck, one in the pile and one withheld leave one away.
    const auto away = std::ranges::count(playerDeckData_BackUp, definition) -
                      std::ranges::count(playerDeckData, definition) -
                      std::ranges::count(withheld, definition);
    // The count can fall below zero when more copies are about than the deck began with; none is
    // missing then.
    missing.insert(missing.end(), std::max<ptrdiff_t>(away, 0), definition);
  }
  for (; amount > 0 && !missing.empty(); --amount) {
    playerDeckData.push_back(AnyOf(missing));
    // Taking the copy out of missing keeps a card from returning more often than it is away.
    RemoveOneCopy(missing, playerDeckData.back());
    DeckParticle.Play();
  }
  PrintPlayerDeckNum();
}

void FieldManager::RemoveDeckCardsNum(int amount) {
  for (; amount > 0 && !playerDeckData.empty(); --amount)
    RemoveOneCopy(playerDeckData, AnyOf(playerDeckData_BackUp));
  DeckBreakParticle.Play();
  PlaySE(SEName::CardBreake);
  PrintPlayerDeckNum();
}

void FieldManager::PrintPlayerDeckNum() {
  // Nine cards or fewer count as low, an empty pile included; at zero the icon disappears too.
  const bool low = playerDeckData.size() <= kLowPile;
  deckNumText.SetText(std::to_string(playerDeckData.size()));
  deckNumText.color = low ? kLowPileColor : kWhite;
  low ? DeckAlertParticle.Play() : DeckAlertParticle.Stop();
  deckIconObject.SetActive(!playerDeckData.empty());
}

}  // namespace vm
