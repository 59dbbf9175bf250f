/*
 * Runs the board on which held time quests appear as playable difficulties. TimeQuestManager owns
 * the slots and the cooldown, Data the tokens, clears and daily quota, and the board redraws
 * itself from them on opening and on a timer. A cleared difficulty is paid at the next opening:
 * its quest is freed, its reward shown and paid, and the clears are wiped. A watched video can add
 * a quest at once.
 */
#include "game/events/ErrandBoard.h"

#include <cmath>

#include "game/define/Definitions.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/state/Milestone.h"
#include "game/ui/GiftView.h"
#include "game/ui/Glossed.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

using enum EventQuestType;

struct Errand {
  EventQuestType type;
  // Names an operation in the LooseRewards table and must match it exactly, since LooseRewardNamed
  // expects to find it.
  std::string_view reward;
};

/// In the order of their difficulties, from Easy.
constexpr Errand kErrands[] = {{H, "GetGem1"},         {G, "GetGem2"},   {F, "GetGem3"},
                               {E, "GetCoin100"},      {D, "GetGem4"},   {C, "GetCoin300"},
                               {A, "GetCoin500"},      {B, "GetTicket"}, {RareItem2, "GetTicket"},
                               {RareItem1, "GetGem5"}, {Rare, "CardC"}};
constexpr int kWelcomeCard = 105, kNewErrandPanel = 10;
constexpr float MaxToken = 3600, updateInterval = 60;

// A reward with neither gift nor card leaves the view as it is.
void ShowReward(Node& view, const LooseReward& reward) {
  if (reward.gift) ShowGift(view, *reward.gift);
  if (!reward.card) return;
  const CardDataSO& card = Definitions::Get().Card(*reward.card);
  view.Child<Image>("giftIcon").SetSprite(card.iconSprite);
  view.Child<Text>("giftLabel").SetText(card.Name());
}

}  // namespace

void ErrandBoard::Awake() {
  // The index ties the lists together: errand i has button i, trash button i and StageLevel i.
  for (size_t i = 0; i < std::size(kErrands); ++i) {
    ShowReward(*randomStageButtons.at(i), LooseRewardNamed(kErrands[i].reward));
    // The index is captured by value because the handler runs long after the loop has ended.
    trashButtons.at(i)->onClick.Connect(*this, [this, i] {
      TimeQuestManager::ClearQuestByQuestType(kErrands[i].type);
      RefreshRandomButtonsVisibility();
    });
  }
  Every(1, [this] {
    UpdateCooldownText();
    TimeQuestManager::CheckAndUpdateTime();
    RefreshRandomButtonsVisibility();
  });
  Every(updateInterval, [this] {
    if (!node.Shown()) return;
    // Rounding to whole tenths lets integers print one decimal: 12.34 becomes 123, shown as 12.3.
    const auto tenths = std::llround(TimeQuestManager::GetRemainingSeconds() * 10);
    Log::Info("Update called");
    Log::Info(Format("残り秒数: {0}.{1}", tenths / 10, tenths % 10));
  });
}

void ErrandBoard::StoryCheck() {
  if (!kCampaignDone.Cleared()) return;
  // The key makes the welcome card a one-time gift, while the window opens at every call after the
  // campaign.
  if (!Prefs::HasKey("TohoFirstCard")) {
    PlayerDeckData::ChangeStorageCardNum(kWelcomeCard, 1);
    Prefs::SetInt("TohoFirstCard", 1);
  }
  List().OpenWindow();
}

// The reward comes before the refreshes, so that buttons and token text already reflect the freed
// quest and the payment.
void ErrandBoard::OnOpen() {
  ReportDamagedSlots();
  GiveRewardForStage();
  RefreshRandomButtonsVisibility();
  UpdateTohoToken();
  UpdateRemainingCountText();
  UpdateImmediateQuestImageVisibility();
  UpdateCooldownText();
}

int ErrandBoard::GetButtonIndexByQuestType(EventQuestType type) {
  // The position in kErrands is the button index, so F gives 2, and a type outside the table gives
  // -1.
  const auto* found = std::ranges::find(kErrands, type, &Errand::type);
  return found == std::end(kErrands) ? -1 : static_cast<int>(found - kErrands);
}

void ErrandBoard::RefreshRandomButtonsVisibility() {
  // A set, because two slots may hold the same type and still light a single button.
  std::set<EventQuestType> held;
  for (int slot = 0; slot < TimeQuestManager::MaxSlots; ++slot) {
    if (const auto quest = TimeQuestManager::GetQuestAtSlot(slot)) held.insert(*quest);
  }
  for (size_t i = 0; i < std::size(kErrands); ++i)
    randomStageButtons[i]->SetActive(held.contains(kErrands[i].type));
  emptyNote.SetActive(held.empty());
}

// Such a slot counts as free and takes the next quest drawn.
void ErrandBoard::ReportDamagedSlots() {
  for (int slot = 0; slot < TimeQuestManager::MaxSlots; ++slot) {
    const std::string key = NumberedKey(TimeQuestManager::Key_SlotPrefix, slot);
    // A slot without a key is merely empty. A key from which no quest can be read is the damaged
    // case.
    if (!Prefs::HasKey(key) || TimeQuestManager::GetQuestAtSlot(slot)) continue;
    Log::Warning(Format("インデックス異常: {0}（クエストタイプ: {1}）", -1, Prefs::GetInt(key, -1)));
  }
}

void ErrandBoard::GiveRewardForStage() {
  // The level counts up inside the test so that it also advances on continue and stays in step
  // with the table. A clear at level 3 finds E, which pays 100 gold on panel 3.
  for (int level = 0; const auto& [type, reward] : kErrands) {
    if (!Data::instance->IsClearStage(0, static_cast<StageLevel>(level++), StageType::Toho)) continue;
    if (type == Rare) Prefs::SaveInt("TohoGet", 1);
    TimeQuestManager::ClearQuestByQuestType(type);
    Reward(LooseRewardNamed(reward));
    // One opening pays at most one errand, the easiest that is cleared.
    break;
  }
  Log::Info("報酬判定終了");
  // Wiping the clears keeps the next opening from paying the same one again. It also drops any
  // harder clear that the loop didn't reach.
  Data::instance->ResetTohoClears_AllLevels();
}

void ErrandBoard::Reward(const LooseReward& reward) {
  Node& panel = *panelList.at(reward.panel);
  ShowReward(panel, reward);
  panel.SetActive(true);
  reward.Pay();
  // Pay may have freed a quest, so the buttons are brought up to date after it.
  RefreshRandomButtonsVisibility();
}

void ErrandBoard::OnWatchVideoForImmediateQuest() {
  Data& data = *Data::instance;
  // Both refusals come before the quota is touched, so a full board costs the player nothing.
  if (TimeQuestManager::GetFilledSlotCount() == TimeQuestManager::MaxSlots)
    return Log::Info("クエストスロットが満杯です");
  if (data.dailyImmediateQuestRemaining <= 0)
    return Log::Info("本日の即時クエスト追加回数が上限に達しました");
  --data.dailyImmediateQuestRemaining;
  // The spent quota is saved before the draw, so it stays spent if the game stops in between.
  data.Save();
  TimeQuestManager::AddAvailableCount(1);
  TimeQuestManager::TryUseAndDraw(TimeQuestManager::GetSpecialProbabilityTable());
  UpdateRemainingCountText();
  RefreshRandomButtonsVisibility();
  panelList.at(kNewErrandPanel)->SetActive(true);
  PlayRewardFanfare();
  UpdateImmediateQuestImageVisibility();
}

void ErrandBoard::UpdateTohoToken() { tokenText.SetText(Grouped(Data::instance->playerTohoToken)); }

void ErrandBoard::UpdateRemainingCountText() {
  remainingCountText.SetText(std::to_string(Data::instance->dailyImmediateQuestRemaining));
}

void ErrandBoard::UpdateImmediateQuestImageVisibility() {
  adButton.interactable = Data::instance->dailyImmediateQuestRemaining > 0;
  immediateQuestImage.SetActive(adButton.interactable);
}

void ErrandBoard::UpdateCooldownText() {
  const auto seconds = static_cast<int64_t>(TimeQuestManager::GetRemainingSeconds());
  // Fractions of a second are already cut off. 3725 seconds read 01:02:05.
  const std::string left = Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
  ShowGlossed(cooldownText, "出現まで: " + left, "in " + left);
}

void ErrandBoard::OpenScoreWindow() {
  PlaySE(SEName::DecideA);
  Scorewindow.SetActive(true);
  UpdateTokenSlider();
}

void ErrandBoard::CloseScoreWindow() {
  PlaySE(SEName::DecideB);
  Scorewindow.SetActive(false);
}

void ErrandBoard::UpdateTokenSlider() {
  // The slider takes a fraction of MaxToken: 900 tokens give 0.25.
  tokenSlider.SetValue(static_cast<float>(Data::instance->playerTohoToken) / MaxToken);
}

}  // namespace vm
