#pragma once

#include <array>

#include "engine/widgets/Button.h"
#include "game/cards/StorageWindow.h"
#include "game/ui/StatusBar.h"

namespace vm {

class ComponentType;

/// Moves copies between the storage and the two decks, chooses the deck for battles and unlocks deck 2.
class DeckEditWindow : public StorageWindow {
 public:
  static constexpr int MinDeckNum = 15;

  DeckEditWindow() : StorageWindow({.tween = false}, {"コスト", "Force"}) {}
  /// Adds "OnClickTagDamage" and its like.
  static void AddTagOperations(ComponentType& type);

  void SelectCard(Card& target);
  void DeselectCard();
  void Button_IntoDeck() { MoveIntoDeck(0); }
  void Button2_IntoDeck() { MoveIntoDeck(1); }
  void Button_BackToStorage() { MoveToStorage(0); }
  void Button2_BackToStorage() { MoveToStorage(1); }
  static int GetMaxDeckNum();
  void RefreshDeckNumToUI() { ShowCount(0); }
  void RefreshDeck2NumToUI() { ShowCount(1); }

  void Button_Deck1() { SwitchTo(0); }
  void Button_Deck2() { SwitchTo(1); }
  void OpenDeckChangePanel();
  void CloseDeckChangePanel();
  void OpenUnlock2() { deck2UnlockPanel.SetActive(true); }
  void CloseUnlock() { deck2UnlockPanel.SetActive(false); }
  // Decks 3 and 4 have a price but no panel.
  void OpenUnlock3() {}
  void OpenUnlock4() {}
  void UnlockDeck(int deckNumber);
  void UpdateDeckUnlockStatus();

  void OpenFilterPanel();
  void CloseFilterPanel();
  void OnClickTagNone() { SetTagFilter(CardTagFilter::None); }
  void ApplyTagFilterToStorageList() { FilterStorageByTags(currentTagFilter); }
  void FilterStorageByTags(CardTagFilter tags);
  OPERATIONS(StorageWindow, DeselectCard, Button_IntoDeck, Button2_IntoDeck, Button_BackToStorage,
             Button2_BackToStorage, GetMaxDeckNum, RefreshDeckNumToUI, RefreshDeck2NumToUI, Button_Deck1,
             Button_Deck2, OpenDeckChangePanel, CloseDeckChangePanel, OpenUnlock2, CloseUnlock, OpenUnlock3,
             OpenUnlock4, UnlockDeck, UpdateDeckUnlockStatus, OpenFilterPanel, CloseFilterPanel,
             OnClickTagNone, ApplyTagFilterToStorageList, FilterStorageByTags, ToggleTagFilter);
  void ToggleTagFilter(CardTagFilter tag);

 private:
  /// What the window has once for each deck.
  struct DeckView {
    CardShelf& shelf;
    Text& counter;
    Node &backToStorage, &intoDeck, &object, &editPanel, &mark;
  };

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  // On a release over the card, so that a scroll or a slide that starts on a card leaves the selection alone.
  void OnCardClick(Card& card) override { SelectCard(card); }
  const CardDataSO* SelectedCard() const override;

  void Select(CardShelf& shelf, int index);
  void MoveIntoDeck(int deck);
  void MoveToStorage(int deck);
  void ListDeck(int deck);
  void ShowCount(int deck);
  void ShowDeck(int deck);
  void SwitchTo(int deck);
  void MarkDeck(int deck);
  void ShowStatusBar(bool visible);
  void SetTagFilter(CardTagFilter tags);
  /// The stored kinds that share a tag with `tags`, or all of them for none.
  static CardList KindsTagged(CardTagFilter tags);

  std::array<DeckView, 2> decks{{
      {Ref<CardShelf>("deckAreaTransform"), Ref<Text>("deckLogoText"), Ref("backToStorageButton"),
       Ref("IntoDeckButton"), Ref("Deck1Object"), Ref("deck1EditPanel"), Ref("deck1Select")},
      {Ref<CardShelf>("secondDeckAreaTransform"), Ref<Text>("deck2LogoText"), Ref("backToStorageButton2"),
       Ref("IntoDeckButton2"), Ref("Deck2Object"), Ref("deck2EditPanel"), Ref("deck2Select")},
  }};
  Node& deckChangePanel = Ref("deckChangePanel");
  Node& deck2UnlockPanel = Ref("deck2UnlockPanel");
  Node& unlockDeck2Button = Ref("unlockDeck2Button");
  Node& changeDeck2Button = Ref("changeDeck2Button");
  Node& lackOfGemsNote = Ref("lackOfGemsNote");
  Link<StatusBar> StetusBar = Linked<StatusBar>("StetusBar", "StatusBar");
  Node& titleBar = Ref("titleBar");  // Stands in the status bar's place.
  Node& filterPanel = Ref("filterPanel");
  std::vector<Button*> tagButtons = Refs<Button>("tagButtons");  // In the order of the tags' bits.
  CardTagFilter currentTagFilter = CardTagFilter::None;
};

}  // namespace vm
