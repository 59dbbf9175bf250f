#pragma once

#include <map>
#include <vector>

#include "game/define/CardDataSO.h"

namespace vm {

/// The player's cards. A copy is in exactly one of the storage, deck 1 and deck 2; every change is saved.
class PlayerDeckData {
 public:
  /// Serials, one entry a copy.
  using Deck = std::vector<int>;
  static constexpr int kMostCopiesInDeck = 60;

  PlayerDeckData();

  void Init();
  void DataInitialize();
  void DataLoading();

  static const std::map<int, const CardDataSO*>& CardDatasBySerialNum();
  /// The copies outside the decks, with an entry for every card.
  static const std::map<int, int>& storageCardList();
  static const Deck& deckCardList() { return DeckCards(0); }
  static const Deck& secondDeckCardList() { return DeckCards(1); }

  // Deck numbers are the save's: 1 is deck 2, and anything else is deck 1.
  static const Deck& DeckCards(int deckNumber);
  static int SelectedDeckNumber();
  static const Deck& SelectedDeck() { return DeckCards(SelectedDeckNumber()); }
  static bool IsSecondDeckUnlocked();

  // These leave the storage alone, and don't limit the deck's size.
  static void AddCard(int deckNumber, int cardSerialNum);
  static void RemoveCard(int deckNumber, int cardSerialNum);
  static void AddCardToDeck(int cardSerialNum) { AddCard(0, cardSerialNum); }
  static void AddCardToSecondDeck(int cardSerialNum) { AddCard(1, cardSerialNum); }
  static void RemoveCardFromDeck(int cardSerialNum) { RemoveCard(0, cardSerialNum); }
  static void RemoveCardFromSecondDeck(int cardSerialNum) { RemoveCard(1, cardSerialNum); }

  static void ChangeStorageCardNum(int cardSerialNum, int amount);
  /// Replaces one copy where it is first found: deck 1, deck 2, then the storage.
  static void ReplaceCard(int oldCardId, int newCardId);
  /// The card takes the place of the nearest owned one below it, down to `lowest`, or else joins the storage.
  static void GrowInto(int card, int lowest);
  /// Takes out of the decks the copies that a negative storage count says aren't owned, and then clears the
  /// count, so that a second check finds nothing to do.
  static void ValidateDecks();

  static int GetSelectedDeckCardCount() { return static_cast<int>(SelectedDeck().size()); }
  static int GetStorageCardNum(int cardId);
  static int GetCardCount(int cardSerialNum) { return GetStorageCardNum(cardSerialNum); }
  static bool HasCard(int cardSerialNum, int requiredAmount);
  /// Whether a copy is owned anywhere, the storage included.
  static bool IsCardInAnyDeck(int cardSerialNum);
  static int GetTotalStorageCardCount();
  /// Only shown: nothing refuses a card above it.
  static int GetStorageCardLimit();

  CardList allPlayerCardsList;
  CardList playerInitialDeck;
  CardList playerInitialSecondDeck;
};

}  // namespace vm
