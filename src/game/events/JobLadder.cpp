/*
 * Runs a ladder of nine rungs, stored as the levels of the family's stage 0. At each opening it
 * refreshes the tokens, offers the first uncleared rung, and then pays the cleared rungs whose key
 * isn't yet saved.
 */
#include "game/events/JobLadder.h"

#include "game/events/LooseRewards.h"
#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

constexpr int kRungs = 9;

}  // namespace

bool JobLadder::Cleared(int rung) const {
  return Data::instance->IsClearStage(0, static_cast<StageLevel>(rung), List().Family());
}

void JobLadder::OnOpen() {
  UpdateTokenText();
  UpdateQuestButtons();
  UnlockCard();
}

void JobLadder::UpdateQuestButtons() {
  int rung = 0;
  // Stops at the first uncleared rung, which leaves rung as the one to offer, or 9 when the ladder
  // is finished.
  for (; rung < kRungs && Cleared(rung); ++rung) {
    const std::string key = Format("BGetToken{0}", rung + 1);
    if (Prefs::GetInt(key) == 1) continue;
    Prefs::SaveInt(key, 1);
    Log::Info(Format("初回クリア報酬処理: {0} → {1} フラグオン", NameOf(static_cast<StageLevel>(rung)), key));
  }
  dammy.SetActive(rung == 0);
  // A finished ladder keeps showing its last rung: 9 is clamped to 8.
  ShowOnly(levelButtons, std::min(rung, kRungs - 1));
  UpdateRewardImages(std::min(rung, kRungs - 1));
  if (rung < kRungs) HighlightCurrentReward(rung);
}

void JobLadder::UpdateRewardImages(int currentIndex) {
  // Shows the current reward and its direct neighbours: index 4 shows 3, 4 and 5, and index 0
  // shows 0 and 1.
  for (int64_t i = 0; Node * image : RewardImages) image->SetActive(std::abs(i++ - currentIndex) <= 1);
}

void JobLadder::HighlightCurrentReward(int currentIndex) {
  // The shade is removed from the current reward only.
  for (int i = 0; Node * shade : NowReward) shade->SetActive(i++ != currentIndex);
}

void JobLadder::UnlockCard() {
  ShowOnly(panelList, -1);
  for (int rung = 0; rung < kRungs; ++rung) {
    const std::string paidKey = Format("{0}{1}", NameOf(List().Family()), rung + 1);
    if (Prefs::HasKey(paidKey) || !Cleared(rung)) continue;
    // Saved ahead of the payment, so a rung can't pay twice.
    Prefs::SaveInt(paidKey, 1);
    // Rungs 2, 5 and 8, counted from 0, announce a card. The others pay two tokens.
    rung % 3 == 2 ? ShowCardUnlock() : GetToken2();
  }
}

void JobLadder::GetTokens(int amount, int panel) {
  Data::instance->ChangeToken(token, amount);
  Announce(panel);
  UpdateTokenText();
}

void JobLadder::Announce(int panel) {
  panelList.at(panel)->SetActive(true);
  PlayRewardFanfare();
}

void JobLadder::CloseAllPanels() { CloseRewardPanels(panelList); }

}  // namespace vm
