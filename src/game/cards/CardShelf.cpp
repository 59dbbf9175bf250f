/*
 * Lays out a list of cards in rows of five, with nodes only for the rows that the scroll view
 * shows. Changes of list, selection, scroll position or visibility lead to Refresh, which matches
 * the existing nodes to the visible indices, makes the missing ones and destroys the rest. Init
 * has to come before Show, since MakeCard hands the host and the deck flag to each new card.
 */
#include "game/cards/CardShelf.h"

#include "engine/widgets/ScrollView.h"

namespace vm {
namespace {

constexpr int kColumns = 5;
constexpr Vec2 kCell{136, 200}, kCardSize{160, 228};
constexpr float kPad = 8;

float TopOfRow(int row) { return kPad + static_cast<float>(row) * kCell.y; }
int RowAt(float y) { return static_cast<int>(std::max(0.0f, y - kPad) / kCell.y); }

// Cards are larger than their cells, so they overlap, shifted by half the excess: (136 - 160) / 2
// = -12 across and (200 - 228) / 2 = -14 down. Index 7 is column 2 of row 1, so it lands at 272 -
// 12 = 260 and 208 - 14 = 194.
Vec2 OffsetOf(int index) {
  const Vec2 corner{static_cast<float>(index % kColumns) * kCell.x, TopOfRow(index / kColumns)};
  return corner + (kCell - kCardSize) * 0.5f;
}

}  // namespace

void CardShelf::Init(CardHost& cardHost, bool ofDeck) {
  host = &cardHost;
  holdsDeck = ofDeck;
}

void CardShelf::Awake() {
  View().onScrolled.Connect(*this, [this] { Refresh(); });
}

ScrollView& CardShelf::View() const { return dynamic_cast<ScrollView&>(*node.Parent()); }

void CardShelf::Show(CardList list) {
  cards = std::move(list);
  const int rows = (static_cast<int>(cards.size()) + kColumns - 1) / kColumns;
  node.SetSize({kColumns * kCell.x, TopOfRow(rows) + kPad});
  View().ScrollTo(View().Distance());
  Refresh();
}

int CardShelf::IndexOf(const Card& card) const {
  for (const auto& [index, shown] : inView) {
    if (shown == &card) return index;
  }
  return -1;
}

void CardShelf::Rewind() { View().ScrollTo(0); }

void CardShelf::Reveal(int index) {
  const float top = TopOfRow(index / kColumns);
  // In a view 500 high, row 4 has its top at 808, so the distance must lie between 516 and 800.
  const float least = top + kCell.y + kPad - View().Size().y;
  View().ScrollTo(std::min(std::max(View().Distance(), least), top - kPad));
}

void CardShelf::Select(int index) {
  selected = cards[index];
  // In a list A, A, B, index 1 is kept as kind A, copy 1. SelectedIndex finds the first A at 0 and
  // adds 1.
  selectedCopy = static_cast<int>(std::count(cards.begin(), cards.begin() + index, selected));
  Refresh();
}

void CardShelf::Deselect() {
  if (std::exchange(selected, nullptr)) Refresh();
}

int CardShelf::SelectedIndex() const {
  const auto first = std::ranges::find(cards, selected);
  return first == cards.end() ? -1 : static_cast<int>(first - cards.begin()) + selectedCopy;
}

void CardShelf::Refresh() {
  // A hidden shelf skips the work, and OnEnable makes up for it.
  if (!node.Shown()) return;
  const float top = View().Distance();
  const int first = RowAt(top) * kColumns;
  const int end = std::min((RowAt(top + View().Size().y) + 1) * kColumns, static_cast<int>(cards.size()));
  const int highlighted = SelectedIndex();

  std::map<int, Card*> spare = std::exchange(inView, {});
  for (int index = first; index < end; ++index) {
    const auto fits = [&](const auto& entry) { return entry.second->baseCardData == cards[index]; };
    auto kept = spare.find(index);
    // A node at the same index is preferred. Failing that, any spare of the same kind will do, so
    // a list that has shifted by a card still keeps its nodes.
    if (kept == spare.end() || !fits(*kept)) kept = std::ranges::find_if(spare, fits);
    Card& card = kept == spare.end() ? MakeCard(*cards[index]) : *spare.extract(kept).mapped();
    inView[index] = &card;
    card.node.offset = OffsetOf(index);
    if (card.node.SiblingIndex() != index - first) card.node.SetSiblingIndex(index - first);
    card.SetCardHilight(index == highlighted);
    if (!holdsDeck) card.ShowCardAmountInStorage();
  }
  for (const auto& [index, card] : spare) card->node.Destroy();
}

Card& CardShelf::MakeCard(const CardDataSO& definition) {
  Card& card = cardPrefab.Instantiate<Card>(node);
  card.Init(host, holdsDeck);
  card.SetInitialCardData(definition, Card::CharaID_Player);
  return card;
}

}  // namespace vm
