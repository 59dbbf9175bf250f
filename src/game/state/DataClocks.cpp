/*
 * Measures waits by comparing stored instants with the clock, so a wait runs on while the game is
 * closed. The reward stage, the card pack ad and the stamina ad stamp UTC in `Prefs` and are
 * tested with `HasPassed`. The stamina refill instead keeps local time in `_lastRecoveryDateTime`,
 * which `StaminaUpdater` checks at each beat.
 */
#include "game/state/Data.h"
#include "platform/Clock.h"
#include "platform/Prefs.h"
#include "platform/Saturate.h"

namespace vm {
namespace {

// An absent stamp reads as the minimum, so a wait never begun counts as over, while a stamp ahead
// of the clock holds it closed.
bool HasPassed(int seconds, DateTime since) { return Clock::UtcNow().SecondsSince(since) >= seconds; }

}  // namespace

DateTime Data::GetSafeDateTimePref(std::string_view key) {
  return DateTime::ParseCulture(Prefs::GetString(key)).value_or(DateTime{});
}

void Data::SetSafeDateTimePref(std::string_view key, DateTime value) { Prefs::SetString(key, value.Iso()); }

int Data::CountPlayRewardCoinStage() const { return Prefs::GetInt(Key_Reward_Coin_Stage_Count); }

int Data::RemainingRewardStage() const {
  const int plays = CountPlayRewardCoinStage();
  // Below the limit the stamp plays no part: 1 play leaves 1. At the limit nothing is left until
  // 21600 seconds have passed, and then 2 are.
  if (plays < LimitPlayGoldRewardStage) return SaturatingSubtract(LimitPlayGoldRewardStage, plays);
  return HasPassed(IntervalSecGoldRewardStage, LastTimeRewardCoinStage()) ? LimitPlayGoldRewardStage : 0;
}

void Data::PlayRewardStage() {
  // Once the wait is over, this play is the first of a new pair, so the count restarts at 1 and no
  // stamp is written. The next play makes it 2 and starts the wait again.
  const bool waitIsOver = CountPlayRewardCoinStage() >= LimitPlayGoldRewardStage && IsOpenRewardStage();
  const int plays = waitIsOver ? 1 : SaturatingAdd(CountPlayRewardCoinStage(), 1);
  Prefs::SaveInt(Key_Reward_Coin_Stage_Count, plays);
  if (plays < LimitPlayGoldRewardStage) return;
  SetSafeDateTimePref(Key_Reward_Coin_Stage_Time, Clock::UtcNow());
  if (reminders) reminders->SetRewardStageNotification(IntervalSecGoldRewardStage);
}

bool Data::IsOpenShopAdCardPack() const {
  return HasPassed(IntervalSecShopAdCardPack, LastTimeShopAdCardPack());
}

void Data::ShowShopAdCardPack() {
  SetSafeDateTimePref(Key_Shop_Ad_Card_Pack_Time, Clock::UtcNow());
  if (reminders) reminders->SetGachaAdNotification(IntervalSecShopAdCardPack);
  Prefs::Flush();
}

int Data::GetStaminaRecoveryTime() const {
  const DateTime due = _lastRecoveryDateTime.AddSeconds(IntervalStaminaRecovery);
  // Goes negative once the refill is overdue.
  return Saturate(static_cast<int64_t>(due.SecondsSince(Clock::LocalNow())));
}

void Data::UpdateStamina() {
  // The minimum stops the timer, since stamina is full again.
  if (playerStamina < DefaultStamina) RefillStamina(DateTime{});
}

void Data::StaminaUpdater() {
  // Without this check the minimum would look like a wait long over, and any shortfall would be
  // refilled at the next beat.
  if (_lastRecoveryDateTime == DateTime{}) return;
  if (Clock::LocalNow().SecondsSince(_lastRecoveryDateTime) >= IntervalStaminaRecovery) UpdateStamina();
}

bool Data::CanStaminaRecoveryAd() const {
  return HasPassed(IntervalSecAdStaminaRecovery, LastTimeStaminaRecoveryAd());
}

void Data::ShowStaminaRecoveryAd() {
  SetSafeDateTimePref(Key_Stamina_Recovery_Ad_Time, Clock::UtcNow());
  RefillStamina(Clock::LocalNow());
}

void Data::RefillStamina(DateTime clock) {
  playerStamina = DefaultStamina;
  _lastRecoveryDateTime = clock;
  Prefs::SetString(Key_StaminaRecoveryTime, clock.Culture());
  Prefs::SaveInt(Key_Player_Stamina, playerStamina);
}

}  // namespace vm
