/*
 * Runs the training shop, where gems buy health, jobs and cards. OnInit builds the rows once, and
 * OnOpen brings them up to date with what changed elsewhere. A row's button ends in ObtainItem,
 * which takes the price, hands out the goods in Data and removes or refreshes the row. Card rows
 * come from one list at a time, and selling the last of them brings in the next list. The two row
 * vectors have to match the rows that exist, since prices and sold-out notes are worked out from
 * them.
 */
#include "game/cards/TrainingWindow.h"

#include "game/define/Definitions.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/ui/Gift.h"
#include "game/ui/StatusBar.h"
#include "game/ui/Toast.h"
#include "platform/Format.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

using Mode = TrainingItem::TrainingMode;

struct CardOffer {
  int serial, gems;
};
// Saves remember an offer by its place here.
constexpr CardOffer _cardItemLists[][5] = {
    {{300, 3}, {301, 3}, {302, 4}, {303, 4}, {304, 4}},
    {{305, 10}, {306, 10}, {307, 12}, {308, 12}, {309, 12}},
    {{310, 25}, {311, 25}, {312, 30}, {313, 30}, {314, 40}},
};

/// What is left of the first list that isn't used up.
std::vector<TrainingCard> CardsOnOffer() {
  // The loop stops at the first list that still yields a card, so 305 to 309 stay hidden until 300
  // to 304 are all bought. Once every list is used up the result is empty.
  std::vector<TrainingCard> cards;
  for (int list = 0; list < std::ssize(_cardItemLists) && cards.empty(); ++list) {
    for (int index = 0; index < std::ssize(_cardItemLists[list]); ++index) {
      const auto [serial, gems] = _cardItemLists[list][index];
      if (!Data::instance->IsExchangedCard(list, index))
        cards.push_back({&Definitions::Get().Card(serial), gems, list, index});
    }
  }
  return cards;
}

}  // namespace

void TrainingWindow::OnInit() {
  const Data& data = *Data::instance;
  if (!data.IsExchangeMaxHpLimit()) AddAbilityRow(Mode::MaxHP_UP, JobType::None, "heart-plus:rose");
  for (int job = 0; job <= static_cast<int>(JobType::Berserker); ++job) {
    if (!data.jobUnlocks[job])
      AddAbilityRow(Mode::UnlockJob, static_cast<JobType>(job), data.jobSkinImages[job].SkinImages.front());
  }
  UpdateCardItemList();
  statusValueText.SetText(Grouped(data.playerEXP));
  UpdateRankTextChange();
  ChangeContents();
}

// Walks a copy of the row list, because Remove erases from the original during the loop.
void TrainingWindow::OnOpen() {
  // Since the rows were made, a reward may have given health or a job.
  for (TrainingItem* row : Rows(trainingItemInstances)) {
    row->RefreshUI();
    if (row->trainingMode == Mode::UnlockJob && Data::instance->jobUnlocks[static_cast<int>(row->jobType)])
      Remove(*row);
  }
  OnChangePlayerEXP();
  scrollbar.ScrollTo(0);
}

void TrainingWindow::AddAbilityRow(Mode mode, JobType job, const std::string& icon) {
  auto& row = trainingItemPrefab.Instantiate<TrainingItem>(trainingItemsParent);
  row.Init(*this, mode, job);
  row.SetIcon(icon);
  trainingItemInstances.push_back(&row);
}

// Used for the first fill and again when a list is sold out. The pointers are cleared along with
// the rows they point to.
void TrainingWindow::UpdateCardItemList() {
  cardItemsParent.DestroyChildren();
  cardItemInstances.clear();
  for (const TrainingCard& card : CardsOnOffer()) {
    cardItemInstances.push_back(&trainingItemPrefab.Instantiate<TrainingItem>(cardItemsParent));
    cardItemInstances.back()->Init(*this, card);
  }
  UpdateSoldOut();
}

// A row is in just one of the vectors, and erasing it from the other does nothing.
void TrainingWindow::Remove(TrainingItem& item) {
  std::erase(trainingItemInstances, &item);
  std::erase(cardItemInstances, &item);
  item.node.Destroy();
  UpdateSoldOut();
}

// The first note belongs to the cards, the last to health and jobs.
void TrainingWindow::UpdateSoldOut() {
  soldOutNotes.front()->SetActive(cardItemInstances.empty());
  soldOutNotes.back()->SetActive(trainingItemInstances.empty());
}

// Expects the player to have the price, which is the condition under which CheckPrice enables the
// row's button.
void TrainingWindow::ObtainItem(TrainingItem& item) {
  Data& data = *Data::instance;
  data.ChangePlayerEXP(-item.price);
  OnChangePlayerEXP();
  if (item.trainingMode == Mode::MaxHP_UP) {
    data.CountUpMaxHpUp();
    // RefreshUI sets the next price and checks the button against it: after the sixth purchase the
    // row costs 2 instead of 1.
    return data.IsExchangeMaxHpLimit() ? Remove(item) : item.RefreshUI();
  }
  Remove(item);
  // The row is gone, and what it held went where this window doesn't show: say so.
  if (item.trainingMode == Mode::UnlockJob) {
    data.UnlockJob(static_cast<int>(item.jobType));
    data.jobSkinData.UnlockSkin(static_cast<int>(item.jobType), 0);
    const std::string job = JobDataDefine::GetJobData(item.jobType).Name();
    return Toast::Show(Format(Localized("ジョブ【{0}】が使えるようになりました", "New job: {0}"), job));
  }
  // Has to come before UpdateCardItemList, which asks Data which cards are gone.
  data.ExchangeCard(item.CardItem.list, item.CardItem.index);
  PlayerDeckData::ChangeStorageCardNum(item.CardItem.CardData->serialNum, 1);
  SayCardsAdded({item.CardItem.CardData->serialNum});
  // Goes on only when the last card of a list was sold, to show the next list and the second rank
  // text.
  if (!cardItemInstances.empty()) return;
  UpdateCardItemList();
  UpdateRankTextDisplay();
}

void TrainingWindow::OnChangePlayerEXP() {
  statusValueText.SetText(Grouped(Data::instance->playerEXP));
  for (const Rows* rows : {&trainingItemInstances, &cardItemInstances}) {
    for (TrainingItem* row : *rows) row->CheckPrice();
  }
  StatusBar::Instance().UpdateExpText();
}

// Takes a step, not a page number. The sum is made in 64 bits so that a huge step can't overflow
// before it is clamped to the first or last page.
void TrainingWindow::OnClickChangeContents(int changeIndex) {
  _contentIndex = static_cast<int>(
      std::clamp<int64_t>(int64_t{_contentIndex} + changeIndex, 0, std::ssize(_contents) - 1));
  PlaySE(SEName::Slide);
  ChangeContents();
}

void TrainingWindow::ChangeContents() {
  ShowOnly(_contents, _contentIndex);
  // Disables the button of the page on show, so the buttons must be in the same order as the
  // pages.
  for (int i = 0; Button * button : _switchButtons) button->interactable = i++ != _contentIndex;
}

void TrainingWindow::UpdateRankTextDisplay() {
  Prefs::SetInt("CardRank2", 1);
  UpdateRankTextChange();
}

// Only the presence of the key counts, not its value.
void TrainingWindow::UpdateRankTextChange() {
  ShowOnly(NodeList{&RankText, &RankText2}, Prefs::HasKey("CardRank2") ? 1 : 0);
}

}  // namespace vm
