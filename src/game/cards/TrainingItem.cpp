/*
 * Fills and runs one row of the training shop. An Init stores what the row sells and calls
 * RefreshUI, which picks name, text and price for the mode and hands them to Offer. Offer ends in
 * CheckPrice, so the button matches the player's gems after each refresh. A press goes back to the
 * window, which carries out the purchase.
 */
#include "game/cards/TrainingWindow.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "platform/Format.h"

namespace vm {
namespace {

// Indexed by the health upgrades already bought: the first six cost 1 gem, the last four 2, so 14
// in all.
constexpr int TrainPrice_MaxHP_UP[Data::ExchangeMaxHpUpLimit] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2};

std::string Describe(const CardDataSO& card) {
  std::string text = Format(Localized("強度 {0}", "Force {0}"), card.force);
  for (const CardEffectDefine& effect : card.effectList) text += " / " + effect.Name();
  std::ranges::replace(text, '\n', ' ');
  return text;
}

}  // namespace

void TrainingItem::Init(TrainingWindow& window, TrainingMode mode, JobType job) {
  trainingWindow = &window;
  trainingMode = mode;
  jobType = job;
  RefreshUI();
}

// CardItem has to be set first, because the other Init calls RefreshUI, which reads its CardData.
void TrainingItem::Init(TrainingWindow& window, const TrainingCard& card) {
  CardItem = card;
  Init(window, TrainingMode::Card, JobType::None);
  SetIcon(card.CardData->iconSprite);
}

void TrainingItem::RefreshUI() {
  if (trainingMode == TrainingMode::Card) {
    Offer(CardItem.CardData->Name(), Describe(*CardItem.CardData), CardItem.RequireEXP);
  } else if (trainingMode == TrainingMode::UnlockJob) {
    const JobData& job = JobDataDefine::GetJobData(jobType);
    Offer(Format(Localized("ジョブ【{0}】解放", "Job unlock：{0}"), job.Name()),
          Localized("能力：", "") + job.Explain(), job.requireEXP);
  } else {
    // Keeps the index inside the price table once the limit is reached: with a limit of 10, a
    // count of 10 reads entry 9.
    const int bought = std::clamp(Data::instance->ExchangeMaxHpUpCount(), 0, Data::ExchangeMaxHpUpLimit - 1);
    Offer(Localized("最大HP+１（10回まで）", "Max HP+1(Limited to 10 times)"),
          Format(Localized("最大HPが1上昇します。\n(現在の最大体力:{0})",
                           "The maximum strength of the player is increased.\n(Current max HP:{0})"),
                 Data::instance->GetMaxHp()),
          TrainPrice_MaxHP_UP[bought]);
  }
}

void TrainingItem::Offer(std::string_view name, std::string_view explanation, int gems) {
  nameText.SetText(name);
  explainText.SetText(explanation);
  price = gems;
  priceText.SetText(Grouped(price));
  CheckPrice();
}

void TrainingItem::CheckPrice() { obtainButton.interactable = Data::instance->playerEXP >= price; }

void TrainingItem::SetIcon(const std::string& sprite) {
  iconImage.SetSprite(sprite);
  // An empty name makes the image transparent.
  iconImage.color = sprite.empty() ? kClear : kWhite;
}

void TrainingItem::ObtainButton() {
  trainingWindow->ObtainItem(*this);
  PlaySE(SEName::Gold);
}

}  // namespace vm
