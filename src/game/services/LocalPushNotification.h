#pragma once

#include <functional>
#include <string>

#include "engine/time/Routine.h"

/// The game's few calls on the device's notification service.
namespace vm::LocalPushNotification {

void RegisterChannel(const std::string& channelId, std::string name, std::string description);
Routine RequestPermission(std::function<void()> onAllowed);
void SetAndroidNotification(std::string title, std::string text, int badgeCount, int seconds,
                            std::string channelId, int id);
void Clear(int id);

}  // namespace vm::LocalPushNotification
