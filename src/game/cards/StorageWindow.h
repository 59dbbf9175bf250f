#pragma once

#include "game/cards/CardShelf.h"
#include "game/ui/EffectExplainDisplay.h"
#include "game/ui/Window.h"

namespace vm {

enum class StorageSortType { CardID, CardPower, Force, _Max };

/// A window that lists the card storage, sorts it and explains the selected card.
class StorageWindow : public Window, public CardHost {
 public:
  void ChangeSortType();
  void ShowNowSortType();
  void AlignStorageList() { ListInStorage(storage.Cards()); }
  void UpdateStorageText();
  void Button_CardDetail();
  void CloseDisplay();
  OPERATIONS(Window, ChangeSortType, ShowNowSortType, AlignStorageList, UpdateStorageText, Button_CardDetail,
             CloseDisplay);

 protected:
  StorageWindow(WindowStyle style, Bilingual forceLabel) : Window(style), forceLabel(forceLabel) {}

  void OnInit() override;
  virtual const CardDataSO* SelectedCard() const { return storage.Selected(); }
  /// The kinds that have copies outside the decks.
  static CardList StoredKinds();
  /// Shows these kinds in the current order.
  void ListInStorage(CardList kinds);

  CardShelf& storage = Ref<CardShelf>("storageCardsAreaTransform");

 private:
  Text& storageText = Ref<Text>("storageText");
  Text& sortTypeText = Ref<Text>("sortTypeText");
  EffectExplainDisplay& effectExplainDisplay = Ref<EffectExplainDisplay>("effectExplainDisplay");
  Node& effectExplainBackGroundObject = Ref("effectExplainBackGroundObject");
  Bilingual forceLabel;
  StorageSortType nowSortType = StorageSortType::CardID;
};

}  // namespace vm
