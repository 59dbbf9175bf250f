/*
 * Keeps two decks and a count of stored cards, and writes changes to preference keys. A deck lists
 * serial numbers, one entry per copy, while storage counts the copies outside the decks. The
 * static methods share one Collection held by the current Device. Init fills the card registry;
 * DataInitialize or DataLoading has to fill storage before ChangeStorageCardNum accepts a serial.
 */
#include "game/state/PlayerDeckData.h"

#include <algorithm>
#include <array>

#include "game/define/Definitions.h"
#include "game/state/DataKeys.h"
#include "platform/Device.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Saturate.h"

namespace vm {
namespace {

using Deck = PlayerDeckData::Deck;

constexpr int kDeckNumbers[] = {0, 1};

struct Collection {
  std::map<int, const CardDataSO*> registry;
  std::array<Deck, 2> decks;
  std::map<int, int> storage;
};

Collection& Cards() { return Device::Current().Single<Collection>(); }
// A number other than 1 means the first deck.
Deck& DeckOf(int deckNumber) { return Cards().decks[deckNumber == 1 ? 1 : 0]; }

std::string DeckKey(int deckNumber, int serial) {
  return NumberedKey(deckNumber == 1 ? DataKeys::Key_SecondDeckCards : DataKeys::Key_DeckCards, serial);
}

int CopiesIn(int deckNumber, int serial) {
  return static_cast<int>(std::ranges::count(DeckOf(deckNumber), serial));
}
// Counts the copies in memory, so it has to run after the deck has changed.
void SaveCopies(int deckNumber, int serial) {
  Prefs::SaveInt(DeckKey(deckNumber, serial), CopiesIn(deckNumber, serial));
}

void Deal(int deckNumber, const CardList& cards) {
  DeckOf(deckNumber).clear();
  for (const CardDataSO* card : cards) PlayerDeckData::AddCard(deckNumber, card->serialNum);
}

}  // namespace

PlayerDeckData::PlayerDeckData()
    : allPlayerCardsList(Definitions::Get().allPlayerCardsList),
      playerInitialDeck(Definitions::Get().playerInitialDeck),
      playerInitialSecondDeck(Definitions::Get().playerInitialSecondDeck) {}

void PlayerDeckData::Init() {
  auto& registry = Cards().registry;
  registry.clear();
  // When two cards share a serial, emplace keeps the first.
  for (const CardDataSO* card : allPlayerCardsList) registry.emplace(card->serialNum, card);

  // The registry above is rebuilt on each call, but the second deck is dealt just once, on the
  // first.
  if (Prefs::HasKey("IsInitialized")) return;
  Prefs::SetInt("IsInitialized", 1);
  DeckOf(1).clear();
  for (const CardDataSO* card : playerInitialSecondDeck) {
    AddCardToSecondDeck(card->serialNum);
    Log::Info("初期化されてるぞ");
  }
}

void PlayerDeckData::DataInitialize() {
  Deal(0, playerInitialDeck);
  Deal(1, playerInitialSecondDeck);
  auto& storage = Cards().storage;
  storage.clear();
  // Each card needs an entry, even at zero, because ChangeStorageCardNum refuses a serial without
  // one.
  for (const CardDataSO* card : allPlayerCardsList) storage[card->serialNum] = 0;
}

void PlayerDeckData::DataLoading() {
  Collection& cards = Cards();
  cards.decks = {};
  cards.storage.clear();
  for (const CardDataSO* card : allPlayerCardsList) {
    const int serial = card->serialNum;
    for (const int number : kDeckNumbers) {
      // The count becomes that many entries below, so a negative or huge stored number must not
      // get through.
      const int copies = std::clamp(Prefs::GetInt(DeckKey(number, serial)), 0, kMostCopiesInDeck);
      cards.decks[number].insert(cards.decks[number].end(), copies, serial);
    }
    // Not clamped, so a negative count survives for ValidateDecks to settle.
    cards.storage[serial] = Prefs::GetInt(NumberedKey(DataKeys::Key_StorageCards, serial));
  }
}

const std::map<int, const CardDataSO*>& PlayerDeckData::CardDatasBySerialNum() { return Cards().registry; }
const std::map<int, int>& PlayerDeckData::storageCardList() { return Cards().storage; }
const Deck& PlayerDeckData::DeckCards(int deckNumber) { return DeckOf(deckNumber); }
int PlayerDeckData::SelectedDeckNumber() { return Prefs::GetInt("SelectedDeck") == 1 ? 1 : 0; }
bool PlayerDeckData::IsSecondDeckUnlocked() { return Prefs::GetInt("Deck1_Unlocked") == 1; }

// Neither takes the copy from storage nor checks a copy limit; both are left to the caller.
void PlayerDeckData::AddCard(int deckNumber, int cardSerialNum) {
  Deck& deck = DeckOf(deckNumber);
  deck.push_back(cardSerialNum);
  std::ranges::sort(deck);
  SaveCopies(deckNumber, cardSerialNum);
}

// Takes out one copy and doesn't return it to storage. If the deck has none, the key is just
// written again with the same count.
void PlayerDeckData::RemoveCard(int deckNumber, int cardSerialNum) {
  Deck& deck = DeckOf(deckNumber);
  if (const auto copy = std::ranges::find(deck, cardSerialNum); copy != deck.end()) deck.erase(copy);
  SaveCopies(deckNumber, cardSerialNum);
}

// The count may go below zero: 0 with an amount of -1 is saved as -1.
void PlayerDeckData::ChangeStorageCardNum(int cardSerialNum, int amount) {
  const auto entry = Cards().storage.find(cardSerialNum);
  if (entry == Cards().storage.end()) {
    return Log::Error(Format("ChangeStorageCardNum: no card has the serial {0}.", cardSerialNum));
  }
  entry->second = SaturatingAdd(entry->second, amount);
  Prefs::SaveInt(NumberedKey(DataKeys::Key_StorageCards, cardSerialNum), entry->second);
}

// Swaps a single copy, looking in the first deck, then the second, then storage. A card in both
// decks is replaced in the first alone.
void PlayerDeckData::ReplaceCard(int oldCardId, int newCardId) {
  for (const int number : kDeckNumbers) {
    if (CopiesIn(number, oldCardId) == 0) continue;
    RemoveCard(number, oldCardId);
    AddCard(number, newCardId);
    return Log::Info(
        Format("ReplaceCard: Replaced {0} with {1} in Deck {2}.", oldCardId, newCardId, number + 1));
  }
  if (!HasCard(oldCardId, 1)) {
    return Log::Warning(Format("ReplaceCard: OldCardId {0} not found in any deck or storage.", oldCardId));
  }
  // Checked before the old copy is taken; otherwise an unknown new card would cost the player the
  // old one.
  if (!Cards().storage.contains(newCardId)) {
    return Log::Error(Format("ReplaceCard: NewCardId {0} not found in storage list.", newCardId));
  }
  ChangeStorageCardNum(oldCardId, -1);
  ChangeStorageCardNum(newCardId, 1);
  Log::Info(Format("ReplaceCard: Replaced {0} with {1} in Storage.", oldCardId, newCardId));
}

// Tries the serials below the card from the nearest down: for card 13 and lowest 11, first 12,
// then 11. The first one owned, in a deck or in storage, is replaced. If none is, the new card
// goes to storage.
void PlayerDeckData::GrowInto(int card, int lowest) {
  for (int owned = card - 1; owned >= lowest; --owned) {
    if (IsCardInAnyDeck(owned)) return ReplaceCard(owned, card);
  }
  ChangeStorageCardNum(card, 1);
}

void PlayerDeckData::ValidateDecks() {
  for (auto& [serial, stored] : Cards().storage) {
    if (stored >= 0) continue;
    // A negative count means that the decks hold more copies than are owned. With -2 stored, 3
    // copies in the first deck and none in the second, 1 is owned and 2 are removed. The floor of
    // 0 covers a debt larger than both decks.
    const int owned = std::max(stored + CopiesIn(0, serial) + CopiesIn(1, serial), 0);
    for (const int number : kDeckNumbers) {
      const int excess = CopiesIn(number, serial) - owned;
      if (excess <= 0) continue;
      for (int removed = 0; removed < excess; ++removed) RemoveCard(number, serial);
      Log::Info(Format("Fixed Deck{0}: Removed {1} instance(s) of card {2}", number + 1, excess, serial));
    }
    // The decks have given up the copies that can't be owned; what is left of the debt is written off, or the
    // next check would take it out of them again.
    Log::Info(Format("Fixed storage: card {0} stood at {1}, now 0", serial, stored));
    stored = 0;
    Prefs::SaveInt(NumberedKey(DataKeys::Key_StorageCards, serial), stored);
  }
}

int PlayerDeckData::GetStorageCardNum(int cardId) {
  const auto& storage = Cards().storage;
  const auto entry = storage.find(cardId);
  return entry == storage.end() ? 0 : entry->second;
}

// Looks at storage alone; copies in the decks don't count.
bool PlayerDeckData::HasCard(int cardSerialNum, int requiredAmount) {
  return GetStorageCardNum(cardSerialNum) >= requiredAmount;
}

// Counts a copy in storage too, not just those in the decks.
bool PlayerDeckData::IsCardInAnyDeck(int cardSerialNum) {
  return HasCard(cardSerialNum, 1) || CopiesIn(0, cardSerialNum) > 0 || CopiesIn(1, cardSerialNum) > 0;
}

int PlayerDeckData::GetTotalStorageCardCount() {
  // The second deck counts once it is unlocked. The sum is kept in 64 bits so that large counts
  // can't overflow before Saturate.
  int64_t total = std::ssize(DeckOf(0)) + (IsSecondDeckUnlocked() ? std::ssize(DeckOf(1)) : 0);
  for (const auto& [serial, stored] : Cards().storage) total += stored;
  return Saturate(total);
}

// Just reports the limit; AddCard and ChangeStorageCardNum don't enforce it.
int PlayerDeckData::GetStorageCardLimit() { return Prefs::GetInt("CardStorageUpgrade") == 1 ? 2500 : 1500; }

}  // namespace vm
