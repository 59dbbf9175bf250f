/*
 * Lists the cards the player has in storage, in an order the player can switch, and opens the
 * details of the selected one. StoredKinds collects the cards and ListInStorage sorts and shows
 * them by `nowSortType`, which the label reads too.
 */
#include "game/cards/StorageWindow.h"

#include "game/services/SoundManager.h"
#include "game/state/PlayerDeckData.h"
#include "platform/Format.h"

namespace vm {

void StorageWindow::OnInit() {
  storage.Init(*this, false);
  effectExplainDisplay.Init();
  effectExplainBackGroundObject.SetActive(false);
  ShowNowSortType();
}

CardList StorageWindow::StoredKinds() {
  CardList kinds;
  for (const auto& [serial, definition] : PlayerDeckData::CardDatasBySerialNum()) {
    // A card is listed once however many copies there are, and not at all with none.
    if (PlayerDeckData::GetStorageCardNum(serial) > 0) kinds.push_back(definition);
  }
  return kinds;
}

void StorageWindow::ListInStorage(CardList kinds) {
  std::ranges::sort(kinds, {}, [this](const CardDataSO* card) {
    // The weights stand in the order of StorageSortType, as do the labels in ShowNowSortType.
    const int weights[] = {0, card->totalEffectValue, card->force};
    // Negated so that the strongest come first: 500 and 300 become -500 and -300. Equal weights,
    // and the plain card order where all are 0, fall back to the rising serial number.
    return std::pair(-weights[static_cast<int>(nowSortType)], card->serialNum);
  });
  storage.Show(std::move(kinds));
}

void StorageWindow::ChangeSortType() {
  // The remainder wraps the last type round to the first.
  const int next = (static_cast<int>(nowSortType) + 1) % static_cast<int>(StorageSortType::_Max);
  nowSortType = static_cast<StorageSortType>(next);
  AlignStorageList();
  storage.Rewind();
  ShowNowSortType();
  PlaySE(SEName::DecideA);
}

void StorageWindow::ShowNowSortType() {
  const Bilingual labels[] = {{"カードID", "Card ID"}, {"効果量", "Effect"}, forceLabel};
  sortTypeText.SetText(labels[static_cast<int>(nowSortType)].Get());
}

void StorageWindow::UpdateStorageText() {
  storageText.SetText(
      Format("{0}/{1}", PlayerDeckData::GetTotalStorageCardCount(), PlayerDeckData::GetStorageCardLimit()));
}

void StorageWindow::Button_CardDetail() {
  // Without a selection nothing opens and no sound plays.
  if (!SelectedCard()) return;
  effectExplainDisplay.ShowExplains(*SelectedCard(), Card::CharaID_Player);
  effectExplainBackGroundObject.SetActive(true);
  PlaySE(SEName::DecideA);
}

void StorageWindow::CloseDisplay() {
  effectExplainDisplay.HideExplains();
  effectExplainBackGroundObject.SetActive(false);
}

}  // namespace vm
