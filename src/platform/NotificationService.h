#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/DateTime.h"

namespace vm {

struct Notification {
  int id = 0;
  std::string channel;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  int number = 0;
  DateTime fireTime;  // UTC
};

struct NotificationChannel {
  std::string name;
  std::string description;
  int importance = 0;
};

/// Keeps notifications in the data folder, and shows them on the desktop as they fall due.
class NotificationService {
 public:
  enum class Permission { Pending, Allowed, Denied };

  /// Drops what fell due while the game was not running: the player is here now.
  NotificationService();

  /// Registering a channel again changes nothing.
  void RegisterChannel(const std::string& id, NotificationChannel channel);
  /// Replaces the notification with the same id.
  void Schedule(const Notification& notification);
  void Cancel(int id);
  void ShowDue();

  const std::map<int, Notification>& Pending() const { return pending; }

  /// A desktop asks nobody; tests set the other answers.
  Permission permission = Permission::Allowed;
  /// Hears of every notification as it is scheduled.
  std::function<void(const Notification&)> listener;

 private:
  void Save() const;

  std::map<std::string, NotificationChannel> channels;
  std::map<int, Notification> pending;
};

}  // namespace vm
