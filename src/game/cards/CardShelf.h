#pragma once

#include <map>

#include "game/ui/Card.h"

namespace vm {

class ScrollView;

/// A grid of cards that fills a scroll view. Only the rows in view have nodes, so its length costs nothing.
class CardShelf : public Component {
 public:
  /// A deck's shelf has a card for each copy; any other has one for each kind, with its copies in storage.
  void Init(CardHost& cardHost, bool ofDeck);
  /// Keeps the scroll position, the selection and the nodes of the cards that stay in view.
  void Show(CardList list);
  const CardList& Cards() const { return cards; }
  /// -1 for a card of another shelf.
  int IndexOf(const Card& card) const;
  void Rewind();
  /// Scrolls no further than it takes to show the whole card.
  void Reveal(int index);

  void Select(int index);
  void Deselect();
  /// It stays selected while it is scrolled or filtered out of view.
  const CardDataSO* Selected() const { return selected; }
  /// -1 while the list lacks the selected card.
  int SelectedIndex() const;

 private:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  ScrollView& View() const;
  void Refresh();
  Card& MakeCard(const CardDataSO& definition);

  Prefab cardPrefab{"shelf-card"};
  CardHost* host = nullptr;
  bool holdsDeck = false;
  CardList cards;
  std::map<int, Card*> inView;  // By index in `cards`.
  const CardDataSO* selected = nullptr;
  int selectedCopy = 0;  // Among the copies of its kind, which stand side by side.
};

}  // namespace vm
