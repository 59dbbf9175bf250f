/*
 * Keeps the pending notifications in a map by id and writes the whole map to a JSON file whenever
 * it is changed by a call. The constructor reads back those that still lie ahead, and nothing
 * appears until ShowDue is called. Channels are not stored, so each run has to register them
 * again.
 */
#include "platform/NotificationService.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace vm {

using nlohmann::json;

static void to_json(json& out, const DateTime& time) { out = time.Iso(); }
static void from_json(const json& in, DateTime& time) {
  // A text that isn't a time becomes a default DateTime, so that it doesn't fail the whole list.
  time = DateTime::ParseIso(in.get<std::string>()).value_or(DateTime());
}
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, id, channel, title, text, smallIcon, largeIcon, number,
                                   fireTime)

static std::filesystem::path StoreFile() { return Device::Current().DataFolder() / "notifications.json"; }

NotificationService::NotificationService() {
  std::ifstream in(StoreFile());
  if (!in) return;
  try {
    // The whole list is converted before the loop begins, so a broken file gives no notifications
    // rather than some of them.
    for (const Notification& notification : json::parse(in).get<std::vector<Notification>>()) {
      if (notification.fireTime > Clock::UtcNow()) pending[notification.id] = notification;
    }
  } catch (const std::exception&) {
    Log::Warning("The stored notifications could not be read.");
  }
}

void NotificationService::RegisterChannel(const std::string& id, NotificationChannel channel) {
  channels.emplace(id, std::move(channel));
}

void NotificationService::Schedule(const Notification& notification) {
  pending[notification.id] = notification;
  Save();
  if (listener) listener(notification);
}

void NotificationService::Cancel(int id) {
  if (pending.erase(id) > 0) Save();
}

void NotificationService::ShowDue() {
  const size_t shown = std::erase_if(pending, [this](const auto& entry) {
    const Notification& notification = entry.second;
    const auto channel = channels.find(notification.channel);
    // A due notification whose channel isn't registered yet stays pending, and a later call can
    // show it.
    if (notification.fireTime > Clock::UtcNow() || channel == channels.end()) return false;
    Desktop::ShowNotification(channel->second.name, notification.title, notification.text);
    return true;
  });
  if (shown > 0) Save();
}

void NotificationService::Save() const {
  json list = json::array();
  for (const auto& [id, notification] : pending) list.push_back(notification);
  ReplaceFile(StoreFile(), list.dump(2));
}

}  // namespace vm
