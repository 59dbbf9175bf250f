/*
 * Passes the game's reminders to the device's notification service with a fixed importance and
 * fixed icons. A notification names its channel by the id given to RegisterChannel, and its own id
 * is what Clear cancels by.
 */
#include "game/services/LocalPushNotification.h"

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/NotificationService.h"

namespace vm::LocalPushNotification {
namespace {

constexpr int kHighImportance = 4;

NotificationService& Service() { return Device::Current().Single<NotificationService>(); }

}  // namespace

void RegisterChannel(const std::string& channelId, std::string name, std::string description) {
  Service().RegisterChannel(channelId, {std::move(name), std::move(description), kHighImportance});
}

// Looks once a frame for as long as the answer is pending. After a refusal it ends without a call,
// so the caller hears nothing.
Routine RequestPermission(std::function<void()> onAllowed) {
  while (Service().permission == NotificationService::Permission::Pending) co_await NextFrame();
  if (Service().permission == NotificationService::Permission::Allowed) onAllowed();
}

void SetAndroidNotification(std::string title, std::string text, int badgeCount, int seconds,
                            std::string channelId, int id) {
  // The delay becomes a point in UTC, so a change of time zone doesn't shift it.
  Service().Schedule({.id = id,
                      .channel = std::move(channelId),
                      .title = std::move(title),
                      .text = std::move(text),
                      .smallIcon = "ic_small",
                      .largeIcon = "ic_large",
                      .number = badgeCount,
                      .fireTime = Clock::UtcNow().AddSeconds(seconds)});
}

void Clear(int id) { Service().Cancel(id); }

}  // namespace vm::LocalPushNotification
