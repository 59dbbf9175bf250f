/*
 * Fills the odds list of a pack from the cards that can be drawn now, and switches the pages of
 * the collection and the medal exchange. Opening a list shows its scroll view, counts the pool and
 * builds a cell for each distinct card; closing destroys those cells again.
 */
#include "game/cards/GachaListWindow.h"

#include "game/cards/PackDraw.h"
#include "game/define/Definitions.h"
#include "game/state/Data.h"
#include "game/ui/Card.h"
#include "platform/Format.h"

namespace vm {
namespace {

// Works in doubled tenths of a percent so that adding one before halving rounds to the nearest
// tenth. For 2 of 3, 4000 / 3 gives 1333, then 1334 / 2 gives 667, shown as 66.7%. An empty pool
// gives 0.0%.
std::string Percent(int part, int64_t whole) {
  const int64_t tenths = whole > 0 ? (int64_t{part} * 2000 / whole + 1) / 2 : 0;
  return Format("{0}.{1}%", tenths / 10, tenths % 10);
}

}  // namespace

// Zero means that there is no such card, as for one without an evolved form.
bool CardOwnershipDisplay::IsOwned(int cardId) {
  return cardId != 0 && PlayerDeckData::IsCardInAnyDeck(cardId);
}

void CardOwnershipDisplay::Awake() { Card::Create(node.Child("card"), Definitions::Get().Card(cardId1)); }

void GachaListWindow::Start() {
  for (const bool first : {true, false}) {
    (first ? toggle1 : toggle2).onValueChanged.Connect(*this, [this, first](bool on) {
      // A toggle also reports being switched off; only the one switched on picks the page.
      if (on) SetPanel(first);
    });
  }
  SetPanel(toggle1.IsOn());
}

void GachaListWindow::OpenGachaList(CardPackType type) {
  const int index = static_cast<int>(type);
  ShowOnly(lists, index);
  panel.SetActive(true);
  const auto& packs = Definitions::Get().cardPacks;
  // A type without a definition leaves the panel open with its texts and list as they were.
  if (const auto pack = std::ranges::find(packs, type, &CardPackSO::type); pack != packs.end())
    Fill(*lists[index], *pack);
  if (type == CardPackType::Ticket2 || type == CardPackType::Ticket3) Data::instance->SendListCheck();
}

void GachaListWindow::Fill(ScrollView& list, const CardPackSO& pack) {
  const CardList pool = CurrentPool(pack);
  std::map<int, int, std::greater<>> weights;  // The rarest first.
  std::map<Rarity, int> byRarity;
  // The pool may name a card more than once, and each entry counts as one chance. A card with 2 of
  // 50 entries gets 4.0%.
  for (const CardDataSO* card : pool) {
    ++weights[card->serialNum];
    ++byRarity[RarityOf(card->serialNum)];
  }
  const auto odds = [&](int weight) { return Percent(weight, std::ssize(pool)); };

  panel.Child<Text>("pack").SetText(
      Format("{0}  Lv{1}", pack.Name(), Data::instance->GetShopLevel(pack.type)));
  // Looking up a rarity that the pool lacks creates a zero, so it reads 0.0%.
  panel.Child<Text>("odds").SetText(
      Format("<color=purple>SSR</color> {0}　　<color=gold>SR</color> {1}　　<color=blue>R</color> {2}",
             odds(byRarity[Rarity::SSR]), odds(byRarity[Rarity::SR]), odds(byRarity[Rarity::R])));
  // The cells of an earlier opening would otherwise stay above the new ones.
  list.DestroyChildren();
  for (const auto& [serial, weight] : weights) {
    Node& cell = cellPrefab.Instantiate(list);
    cell.Child<Text>("odds").SetText(odds(weight));
    Card::Create(cell.Child("card"), Definitions::Get().Card(serial));
  }
  list.ScrollTo(0);
}

void GachaListWindow::CloseGachaList() {
  // An index of -1 matches no list, so all are hidden.
  ShowOnly(lists, -1);
  for (ScrollView* list : lists) list->DestroyChildren();
  panel.SetActive(false);
}

void GachaListWindow::OpenImageList() {
  ImageListpanel.SetActive(true);
  for (CardOwnershipDisplay* display : ownershipDisplay) display->UpdateDisplay();
}

void GachaListWindow::OpenExchange() {
  exchangePanel.SetActive(true);
  UpdateTokenText();
}

void GachaListWindow::SetPanel(bool isFirst) {
  Exchang1.SetActive(isFirst);
  Exchang2.SetActive(!isFirst);
}

void GachaListWindow::UpdateTokenText() { tokenText.SetText(Grouped(Data::instance->playerSPGachaToken)); }

}  // namespace vm
