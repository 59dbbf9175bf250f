/*
 * Holds the table of event rewards, looked up by operation name, and pays them. The errand board
 * and the smithy share it, and callers show a panel themselves before Pay hands out the contents
 * and starts the sound.
 */
#include "game/events/LooseRewards.h"

#include "game/services/SoundManager.h"
#include "game/state/PlayerDeckData.h"

namespace vm {
namespace {

using enum RewardType;

// Names must be unique, because a lookup returns the first match. Unset parts stay empty and Pay
// skips them: CardB has only a panel, so paying it just plays the fanfare.
constexpr LooseReward kRewards[] = {
    {"GetGem1", 0, Gift{EXP, 1}},
    {"GetGem2", 11, Gift{EXP, 2}},
    {"GetGem3", 1, Gift{EXP, 3}},
    {"GetGem4", 12, Gift{EXP, 4}},
    {"GetGem5", 2, Gift{EXP, 5}},
    {"GetCoin100", 3, Gift{Gold, 100}},
    {"GetCoin200", 4, Gift{Gold, 200}},
    {"GetCoin300", 5, Gift{Gold, 300}},
    {"GetCoin500", 12, Gift{Gold, 500}},
    {"GetTicket", 6, Gift{GachaTicket, 1}},
    {"GetPrGem1", 0, Gift{EXP, 1}},
    {"GetPrGem3", 1, Gift{EXP, 3}},
    {"GetPrCoin100", 3, Gift{Gold, 100}},
    {.operation = "CardA", .panel = 7, .freesQuest = EventQuestType::A},
    {.operation = "CardB", .panel = 8},
    {.operation = "CardC", .panel = 9, .freesQuest = EventQuestType::Rare, .card = 14},
};

}  // namespace

void LooseReward::Pay() const {
  if (gift) gift->Pay();
  if (freesQuest) TimeQuestManager::ClearQuestByQuestType(*freesQuest);
  if (card) PlayerDeckData::ChangeStorageCardNum(*card, 1);
  PlayRewardFanfare();
}

// The table lives as long as the program, so callers may keep references to its entries.
std::span<const LooseReward> LooseRewards() { return kRewards; }

const LooseReward& LooseRewardNamed(std::string_view operation) {
  // The name must be in the table, since the result of the search is used directly.
  return *std::ranges::find(kRewards, operation, &LooseReward::operation);
}

void PlayRewardFanfare() { SoundManager::instance->PlaySEWithDelay(SEName::CardLevelUp, 0.6f); }

void CloseRewardPanels(const NodeList& panels) {
  for (Node* panel : panels) {
    panel->SetActive(false);
    PlaySE(SEName::DecideB);
  }
}

}  // namespace vm
