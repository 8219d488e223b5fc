#pragma once
// The local-notification service, as far as the game uses it: the title of the notification
// through which the player opened the game, if any. The desktop has no notifications.
#include <optional>
#include <string>

namespace td {

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  virtual std::optional<std::string> OpenedNotificationTitle() const = 0;
};

class DesktopNotifications : public LocalNotifications {
 public:
  std::optional<std::string> OpenedNotificationTitle() const override { return std::nullopt; }
};

}  // namespace td
