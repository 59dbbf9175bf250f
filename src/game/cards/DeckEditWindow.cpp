/*
 * Edits two decks against the shared storage. A click selects a card on one of three shelves, and
 * the move buttons then take a copy from there: PlayerDeckData is changed first, and the shelves
 * are listed again from it. At most one shelf has a selection, because Select clears all three
 * before it sets one. The tag filter decides which stored kinds are listed, and the chosen deck is
 * kept in Prefs. Deck numbers count from 0 and index `decks` unchecked, so callers must pass 0 or
 * 1.
 */
#include "game/cards/DeckEditWindow.h"

#include <bit>

#include "engine/scene/Catalogue.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

constexpr int kUnlockPrice = 100, kLastDeckForSale = 3;

// In the order of their bits.
constexpr std::string_view kTagNames[] = {"OneEffect",
                                          "TwoOrMoreEffects",
                                          "ThreeOrMoreEffects",
                                          "Damage",
                                          "Heal",
                                          "Guard",
                                          "Special",
                                          "SynthesisOK",
                                          "SynthesisNG",
                                          "Adventurer",
                                          "Swordsman",
                                          "Healer",
                                          "Shaman",
                                          "Beast",
                                          "Princess",
                                          "Ninja",
                                          "Event",
                                          "ManaGreen",
                                          "ManaBlue",
                                          "ManaPurple",
                                          "ManaRed",
                                          "Cook",
                                          "PowerUp"};

CardTagFilter TagOfBit(size_t bit) { return static_cast<CardTagFilter>(1u << bit); }
int DeckSize(int deck) { return static_cast<int>(PlayerDeckData::DeckCards(deck).size()); }

}  // namespace

void DeckEditWindow::AddTagOperations(ComponentType& type) {
  for (size_t bit = 0; bit < std::size(kTagNames); ++bit) {
    // The lambda captures the bit by value, so each operation keeps its own tag after the loop has
    // moved on.
    type.Add(Format("OnClickTag{0}", kTagNames[bit]),
             [bit](DeckEditWindow& self) { self.ToggleTagFilter(TagOfBit(bit)); });
  }
}

int DeckEditWindow::GetMaxDeckNum() { return PlayerDeckData::kMostCopiesInDeck; }

void DeckEditWindow::OnInit() {
  StorageWindow::OnInit();
  for (DeckView& deck : decks) deck.shelf.Init(*this, true);
}

void DeckEditWindow::OnOpen() {
  DeselectCard();
  ShowStatusBar(false);
  Log::Info(Format("Selected Deck Number: {0}", Prefs::GetInt("SelectedDeck")));
  ShowDeck(PlayerDeckData::SelectedDeckNumber());
  // Both decks are listed, though only one is visible. The hidden shelf stores its cards and
  // builds their nodes when ShowDeck activates it.
  ListDeck(0);
  ListDeck(1);
  // The tags stay lit from the last opening, so they filter what they are lit over.
  ListInStorage(KindsTagged(currentTagFilter));
  UpdateStorageText();
  UpdateDeckUnlockStatus();
}

void DeckEditWindow::OnClose() {
  DeselectCard();
  for (const int deck : {0, 1}) Log::Info(Format("DeckCardList Count: {0}", DeckSize(deck)));
  ShowStatusBar(true);
}

void DeckEditWindow::ShowStatusBar(bool visible) {
  StetusBar->node.SetActive(visible);
  titleBar.SetActive(!visible);
}

const CardDataSO* DeckEditWindow::SelectedCard() const {
  // The order of the search doesn't matter while Select keeps the selection to a single shelf.
  for (const DeckView& deck : decks) {
    if (deck.shelf.Selected()) return deck.shelf.Selected();
  }
  return storage.Selected();
}

void DeckEditWindow::SelectCard(Card& target) {
  for (CardShelf* shelf : {&storage, &decks[0].shelf, &decks[1].shelf}) {
    if (const int index = shelf->IndexOf(target); index >= 0) return Select(*shelf, index);
  }
}

void DeckEditWindow::Select(CardShelf& shelf, int index) {
  DeselectCard();
  shelf.Select(index);
  // A stored card can go into a deck and a deck's card can go back, so just one kind of button
  // lights up. It does so for both decks, but a move back from the deck without the selection ends
  // at once in MoveToStorage.
  for (DeckView& deck : decks) (&shelf == &storage ? deck.intoDeck : deck.backToStorage).interactable = true;
  PlaySE(SEName::CardSet);
}

void DeckEditWindow::DeselectCard() {
  storage.Deselect();
  for (DeckView& deck : decks) {
    deck.shelf.Deselect();
    deck.intoDeck.interactable = deck.backToStorage.interactable = false;
  }
}

void DeckEditWindow::MoveIntoDeck(int deck) {
  const CardDataSO* card = storage.Selected();
  if (!card || DeckSize(deck) >= GetMaxDeckNum() || !PlayerDeckData::HasCard(card->serialNum, 1)) return;
  PlayerDeckData::AddCard(deck, card->serialNum);
  PlayerDeckData::ChangeStorageCardNum(card->serialNum, -1);
  PlaySE(SEName::Slide);

  // Starts from the listed kinds and not from a new filtering, so that a kind which MoveToStorage
  // added despite the filter stays listed.
  CardList kinds = storage.Cards();
  // The last copy takes its kind off the shelf, so the selection has to go too. With copies left,
  // the card stays selected and the button can be pressed again.
  if (PlayerDeckData::GetStorageCardNum(card->serialNum) <= 0) {
    DeselectCard();
    std::erase(kinds, card);
  }
  ListInStorage(std::move(kinds));
  ListDeck(deck);
  CardShelf& shelf = decks[deck].shelf;
  // The card was added above, so the search finds it. With several copies, the first one is
  // revealed.
  shelf.Reveal(static_cast<int>(std::ranges::find(shelf.Cards(), card) - shelf.Cards().begin()));
}

void DeckEditWindow::MoveToStorage(int deck) {
  CardShelf& shelf = decks[deck].shelf;
  const CardDataSO* card = shelf.Selected();
  // A deck of 15 can't give up a card, while one of 16 can.
  if (!card || DeckSize(deck) <= MinDeckNum) return;
  // Both the card and its index are read before DeselectCard, which clears them on the shelf.
  const int index = shelf.SelectedIndex();
  DeselectCard();
  PlayerDeckData::RemoveCard(deck, card->serialNum);
  PlayerDeckData::ChangeStorageCardNum(card->serialNum, 1);
  PlaySE(SEName::Slide);

  CardList kinds = storage.Cards();
  // A kind that is new to the storage shows whatever the filter, so that the player sees it arrive.
  if (PlayerDeckData::GetStorageCardNum(card->serialNum) == 1) kinds.push_back(card);
  ListInStorage(std::move(kinds));
  ListDeck(deck);
  // Selects the card that moved up into the gap, so that several can be sent back in a row. Taking
  // index 4 of 20 selects the former index 5; taking index 19 leaves 19 cards and selects nothing.
  if (index < std::ssize(shelf.Cards())) Select(shelf, index);
}

void DeckEditWindow::ListDeck(int deck) {
  CardList cards;
  for (const int serial : PlayerDeckData::DeckCards(deck))
    cards.push_back(PlayerDeckData::CardDatasBySerialNum().at(serial));
  // Sorting puts the copies of a kind side by side, which CardShelf needs to tell the selected
  // copy from the others.
  std::ranges::sort(cards, {}, &CardDataSO::serialNum);
  decks[deck].shelf.Show(std::move(cards));
  ShowCount(deck);
}

void DeckEditWindow::ShowCount(int deck) {
  const std::string count = Format("<size=30>({0}/{1})</size>", DeckSize(deck), GetMaxDeckNum());
  decks[deck].counter.SetText(DeckSize(deck) < MinDeckNum ? "<color=red>" + count + "</color>" : count);
}

void DeckEditWindow::ShowDeck(int deck) {
  for (int other = 0; DeckView & view : decks) {
    const bool chosen = other++ == deck;
    for (Node* part : {&view.shelf.node, &view.object, &view.editPanel}) part->SetActive(chosen);
  }
  ShowCount(deck);
  // Opening the window also comes through here, so the choice is saved then as well as on a
  // switch.
  Prefs::SaveInt("SelectedDeck", deck);
}

void DeckEditWindow::SwitchTo(int deck) {
  ShowDeck(deck);
  MarkDeck(deck);
}

void DeckEditWindow::MarkDeck(int deck) { ShowOnly(NodeList{&decks[0].mark, &decks[1].mark}, deck); }

void DeckEditWindow::OpenDeckChangePanel() {
  deckChangePanel.SetActive(true);
  PlaySE(SEName::DecideA);
  MarkDeck(PlayerDeckData::SelectedDeckNumber());
  ShowStatusBar(true);
}

void DeckEditWindow::CloseDeckChangePanel() {
  deckChangePanel.SetActive(false);
  PlaySE(SEName::DecideB);
  ShowStatusBar(false);
}

void DeckEditWindow::UnlockDeck(int deckNumber) {
  const std::string key = Format("Deck{0}_Unlocked", deckNumber);
  const bool forSale = deckNumber >= 1 && deckNumber <= kLastDeckForSale;
  // An unlocked deck returns before the charge, so it can't be paid for twice.
  if (forSale && Prefs::GetInt(key) == 1) return;
  if (!forSale || Data::instance->playerEXP < kUnlockPrice)
    return Log::Warning("EXPが足りないため、デッキの解放ができません。");
  Data::instance->ChangePlayerEXP(-kUnlockPrice);
  Log::Info(Format("デッキ{0}が解放されました！", deckNumber));
  Prefs::SaveInt(key, 1);
  CloseUnlock();
  // Comes after the charge, because the note about missing EXP depends on what is left: a player
  // with exactly 100 can buy, and then sees the note at 0.
  UpdateDeckUnlockStatus();
  PlaySE(SEName::CardLevelUp);
  StetusBar->UpdateExpText();
}

void DeckEditWindow::UpdateDeckUnlockStatus() {
  changeDeck2Button.interactable = PlayerDeckData::IsSecondDeckUnlocked();
  unlockDeck2Button.SetActive(!changeDeck2Button.interactable);
  lackOfGemsNote.SetActive(Data::instance->playerEXP < kUnlockPrice);
}

void DeckEditWindow::OpenFilterPanel() {
  filterPanel.SetActive(true);
  PlaySE(SEName::DecideA);
}

void DeckEditWindow::CloseFilterPanel() {
  filterPanel.SetActive(false);
  PlaySE(SEName::DecideB);
}

void DeckEditWindow::ToggleTagFilter(CardTagFilter tag) {
  const auto bits = static_cast<uint32_t>(tag), current = static_cast<uint32_t>(currentTagFilter);
  // A tag that is set gets cleared and one that isn't gets added, while the others stay: 0b1010
  // with 0b0010 gives 0b1000, and with 0b0100 gives 0b1110. None has no bits, so it changes
  // nothing.
  SetTagFilter(static_cast<CardTagFilter>((current & bits) == bits ? current & ~bits : current | bits));
  // For None the count of trailing zeros is 32, past the end of the names, hence the check in the
  // log line.
  const auto bit = static_cast<size_t>(std::countr_zero(bits));
  Log::Info(Format("Clicked: {0}", bit < std::size(kTagNames) ? kTagNames[bit] : "None"));
  PlaySE(SEName::Slide);
}

void DeckEditWindow::SetTagFilter(CardTagFilter tags) {
  currentTagFilter = tags;
  // The button's position in the list is its bit, so the buttons must stay in the order of the
  // tags.
  for (size_t bit = 0; Button * button : tagButtons)
    button->SetSprite((tags & TagOfBit(bit++)) == CardTagFilter::None ? "panel" : "panel-selected");
  ApplyTagFilterToStorageList();
}

CardList DeckEditWindow::KindsTagged(CardTagFilter tags) {
  CardList kinds = StoredKinds();
  if (tags != CardTagFilter::None)
    std::erase_if(kinds, [tags](const CardDataSO* card) { return !card->HasTag(tags); });
  return kinds;
}

void DeckEditWindow::FilterStorageByTags(CardTagFilter tags) {
  ListInStorage(KindsTagged(tags));
  // The list may differ entirely under a new filter, so it starts from the top, unlike the lists
  // after a move.
  storage.Rewind();
}

}  // namespace vm
