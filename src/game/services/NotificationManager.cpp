/*
 * Plans four reminders on the device: two cooldowns that Data asks for, the forge, and the daily
 * bonus. Start registers their channels, waits for the permission, links Data's requests to this
 * class and has due notices shown once a second. Nothing is scheduled before the permission is
 * given. The first three also need their switch in the save, while the daily bonus has none and is
 * planned anew at each pause of the app.
 */
#include "game/services/NotificationManager.h"

#include "game/define/Language.h"
#include "game/services/LocalPushNotification.h"
#include "game/state/Data.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/NotificationService.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

constexpr char kProductName[] = "Vellumark";
constexpr int kBadgeCount = 1;
// Noon, as 43200 seconds after midnight.
constexpr int kReminderSecondOfDay = 12 * 60 * 60;
// The key RewardClaimed_6 below carries the same number, so the two have to change together.
constexpr int kLastLoginDay = 6;
constexpr float kDueCheckSeconds = 1;

// Each notice needs an id of its own, since cancelling goes by the id.
struct Notice {
  int id;
  const char* channel;
  Bilingual description;  // What the device's settings say of its channel.
  Bilingual title;
  Bilingual text;
};

constexpr Notice kGachaAd = {.id = 1,
                             .channel = "AD_Gacha",
                             .description = {"ガチャの通知", "Pack reminders"},
                             .title = {"ADガチャが復活!", "AD gacha recovery!"},
                             .text = {"ADガチャがひけるようになったよ！\n強力なカードゲットのチャンス！",
                                      "You can now pull the AD Gacha! A chance to get powerful cards!"}};
constexpr Notice kBonusStage = {.id = 2,
                                .channel = "Bonus_Stage",
                                .description = {"報酬ステージの通知", "Bonus stage reminders"},
                                .title = {"金鉱脈の扉が開いた！!", "Bonus Stage Recovery!"},
                                .text = {"大量ゲットのチャンス！\nコインをザクザク掘り出そう！",
                                         "A chance for a massive haul! Let's dig up coins like crazy!"}};
constexpr Notice kBlackSmith = {
    .id = 3,
    .channel = "BlackSmith_Forge",
    .description = {"鍛冶場の通知", "Forge reminders"},
    .title = {"鍛冶場の強化が完了した！", "Blacksmith forging complete!"},
    .text = {"強化が完了したよ！\n今すぐ受け取りに来てね！", "Forging is done! Come claim your reward now!"}};
constexpr Notice kDailyBonus = {
    .id = 4,
    .channel = "DailyBonus",
    .description = {"デイリーボーナスの通知", "Daily bonus reminders"},
    .title = {"今日のボーナス、受け取った？", "Did you get today\u2019s bonus?"},
    .text = {"ビギナーボーナス配布中\n今すぐログイン！", "Beginner bonus available!\nLog in now!"}};

/// Hands `Data`'s requests on to the manager.
struct CooldownReminders final : Reminders {
  void SetGachaAdNotification(int seconds) override { NotificationManager::SetGachaAdNotification(seconds); }
  void SetRewardStageNotification(int seconds) override {
    NotificationManager::SetRewardStageNotification(seconds);
  }
};

// False too when there is no manager or the permission is still pending. A request made then is
// dropped, not kept for later.
bool IsAllowed() {
  return NotificationManager::Instance() && NotificationManager::Instance()->CanNotification;
}

void Schedule(const Notice& notice, int seconds) {
  if (!IsAllowed()) return;
  LocalPushNotification::SetAndroidNotification(notice.title.Get(), notice.text.Get(), kBadgeCount, seconds,
                                                notice.channel, notice.id);
}

void SetSwitch(std::string_view key, bool on) {
  // Stored as 1 or 0, the form that the readers of the switches compare with 1.
  Prefs::SetInt(key, on);
  Prefs::Flush();
}

bool IsDailyBonusWaiting(DateTime now) {
  // The series ends once the day has passed 6, so at 7, or as soon as the reward of day 6 is
  // claimed.
  const bool seriesIsOver =
      Prefs::GetInt("LoginDay") > kLastLoginDay || Prefs::GetInt("RewardClaimed_6") == 1;
  // The claimed flag counts only together with today's stamp, so one left over from yesterday
  // doesn't hold the reminder back.
  const bool takenToday =
      Prefs::GetString("LastClaimDate") == now.DayStamp() && Prefs::GetInt("TodayRewardClaimed") == 1;
  return !seriesIsOver && !takenToday;
}

}  // namespace

void NotificationManager::Start() {
  for (const Notice& notice : {kGachaAd, kBonusStage, kDailyBonus, kBlackSmith}) {
    LocalPushNotification::RegisterChannel(notice.channel, kProductName, notice.description.Get());
  }
  Run(LocalPushNotification::RequestPermission([this] { CanNotification = true; }));
  // The bridge keeps no pointer to this manager: its requests go through static methods, and
  // IsAllowed looks the instance up each time.
  Data::instance->reminders = &Device::Current().Single<CooldownReminders>();
  Every(kDueCheckSeconds, [] { Device::Current().Single<NotificationService>().ShowDue(); }).RealTime();
}

void NotificationManager::OnApplicationPause(bool paused) {
  if (paused) SetDailyBonusNotification();
}

void NotificationManager::SetGachaAdNotification(int seconds) {
  if (IsGachaAdNotifyOn()) Schedule(kGachaAd, seconds);
}

void NotificationManager::SetRewardStageNotification(int seconds) {
  if (IsBonusStageNotifyOn()) Schedule(kBonusStage, seconds);
}

void NotificationManager::SetBlackSmithCoolTimeNotification(int seconds) {
  if (IsBlackSmithNotifyOn()) Schedule(kBlackSmith, seconds);
}

void NotificationManager::SetDailyBonusNotification() {
  if (!IsAllowed()) return;
  // Cancelled before anything is decided, so that a reminder planned at an earlier pause doesn't
  // still go off after the bonus has been taken.
  LocalPushNotification::Clear(kDailyBonus.id);
  const DateTime now = Clock::LocalNow();
  if (!IsDailyBonusWaiting(now)) return;
  // The next noon by local time. A pause at 09:00 gives 10800 seconds; at 12:00 sharp or later the
  // target moves to tomorrow, so 15:00 gives 21 hours, or 75600 seconds.
  DateTime target = now.Date().AddSeconds(kReminderSecondOfDay);
  if (now >= target) target = target.AddDays(1);
  Schedule(kDailyBonus, static_cast<int>(target.SecondsSince(now)));
}

// With no saved choice the gacha and bonus stage reminders are on and the forge's is off. Whatever
// shows these switches should ask here, so that the defaults stay in one place.
bool NotificationManager::IsGachaAdNotifyOn() { return Prefs::GetInt(Key_Notify_GachaAd, 1) == 1; }
bool NotificationManager::IsBonusStageNotifyOn() { return Prefs::GetInt(Key_Notify_BonusStage, 1) == 1; }
bool NotificationManager::IsBlackSmithNotifyOn() { return Prefs::GetInt(Key_Notify_BlackSmith, 0) == 1; }
void NotificationManager::SetGachaAdNotifyOn(bool on) { SetSwitch(Key_Notify_GachaAd, on); }
void NotificationManager::SetBonusStageNotifyOn(bool on) { SetSwitch(Key_Notify_BonusStage, on); }
void NotificationManager::SetBlackSmithNotifyOn(bool on) { SetSwitch(Key_Notify_BlackSmith, on); }

}  // namespace vm
