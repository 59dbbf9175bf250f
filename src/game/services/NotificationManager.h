/*
 * Declares static calls for setting four notifications and an on/off switch for three of them; the
 * daily bonus has no switch. The calls need no instance, while CanNotification and the two
 * lifecycle hooks belong to the component itself.
 */
#pragma once

#include "engine/Component.h"

namespace vm {

/// Schedules the daily-bonus reminder, and the notices that a cooldown is over.
class NotificationManager : public Component {
 public:
  OPERATIONS(Component, SetGachaAdNotification, SetRewardStageNotification, SetBlackSmithCoolTimeNotification,
             SetDailyBonusNotification, IsGachaAdNotifyOn, IsBonusStageNotifyOn, IsBlackSmithNotifyOn,
             SetGachaAdNotifyOn, SetBonusStageNotifyOn, SetBlackSmithNotifyOn);

  static constexpr std::string_view Key_Notify_GachaAd = "Notify_GachaAd";
  static constexpr std::string_view Key_Notify_BonusStage = "Notify_BonusStage";
  static constexpr std::string_view Key_Notify_BlackSmith = "Notify_BlackSmith";

  // Looks the component up by name on each call instead of keeping a pointer.
  static NotificationManager* Instance() { return Find<NotificationManager>("NotificationManager"); }

  static void SetGachaAdNotification(int seconds);
  static void SetRewardStageNotification(int seconds);
  static void SetBlackSmithCoolTimeNotification(int seconds);
  static void SetDailyBonusNotification();

  // The player's three switches.
  static bool IsGachaAdNotifyOn();
  static bool IsBonusStageNotifyOn();
  static bool IsBlackSmithNotifyOn();
  static void SetGachaAdNotifyOn(bool on);
  static void SetBonusStageNotifyOn(bool on);
  static void SetBlackSmithNotifyOn(bool on);

  // Starts false in a new instance. As a plain member it is out of reach of the static calls
  // unless they go through an instance, such as the one that Instance() finds.
  bool CanNotification = false;

 private:
  void Start() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace vm
