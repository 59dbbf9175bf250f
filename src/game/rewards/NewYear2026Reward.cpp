/*
 * Pays one fixed gift once, with a saved flag as the receipt, and shows it in a panel.
 */
#include "game/rewards/NewYear2026Reward.h"

#include "game/services/SoundManager.h"
#include "game/ui/GiftView.h"
#include "platform/Clock.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

constexpr std::string_view RewardKey = "NewYear2026RewardReceived";
constexpr Gift kGift{RewardType::GachaTicket, 30};

}  // namespace

// Goes by the device's local time and has no closing date: until the flag is 1, the offer stays
// open.
bool NewYear2026Reward::CanReceiveReward() {
  return Prefs::GetInt(RewardKey) != 1 && Clock::LocalNow() >= DateTime::Of(2026, 1, 1);
}

void NewYear2026Reward::OnReceiveButton() {
  if (!CanReceiveReward()) return;
  kGift.Pay();
  PlaySE(SEName::CardLevelUp);
  Prefs::SaveInt(RewardKey, 1);
  ShowGift(receivedPanel, kGift);
  receivedPanel.SetActive(true);
  receiveButton->SetActive(false);
}

}  // namespace vm
