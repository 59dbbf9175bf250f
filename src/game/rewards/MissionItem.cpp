/*
 * Shows a one-stage mission and pays its tickets once, with the mission's id in Prefs as the
 * receipt.
 */
#include "game/rewards/MissionItem.h"

#include "game/ui/GiftView.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {

void MissionItem::Setup(const MissionData& data) {
  // Only the address is kept, so the data must outlive this row.
  mission = &data;
  const bool cleared = data.clear.Cleared(), received = Prefs::GetInt(data.id) == 1;
  ShowGift(node, {RewardType::GachaTicket, data.rewardTickets});
  progressSlider.SetValue(cleared ? 1 : 0);
  progressText.SetText(cleared ? "1/1" : "0/1");
  receiveButton.interactable = cleared && !received;
  ClearImage.SetActive(cleared && received);
}

void MissionItem::ReceiveReward() {
  // Without a Setup there is no mission to pay. The stored mark, not the button's state, stops a
  // second payment.
  if (!mission || Prefs::GetInt(mission->id) == 1) return;
  Gift{RewardType::GachaTicket, mission->rewardTickets}.Pay();
  Prefs::SaveInt(mission->id, 1);
  onReceived.Emit(mission->rewardTickets);
  receiveButton.SetActive(false);
  progressSlider.SetValue(1);
  progressText.SetText("1/1");
}

void MissionButton::ClaimReward() {
  if (!std::exchange(IsClaimed, true)) Log::Info("Reward claimed: " + reward);
}

}  // namespace vm
