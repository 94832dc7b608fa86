#pragma once
// The device's local notifications as the notification service reaches them:
// channels, scheduling by request code (a second notification of a code
// replaces the first), cancelling by code, clearing the delivered ones, and
// the notification permission. The desktop keeps them in a file; a phone's
// plug-in maps the same calls.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KVT::Platform {

struct KVTPlatformNotification {
    std::int32_t requestCode = 0;
    std::int32_t notificationId = -1;
    std::string channelId;
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string largeIcon;
    // Milliseconds since 1970-01-01 UTC.
    std::int64_t fireTimeUtcMs = 0;
    // Milliseconds between repetitions; 0 for none.
    std::int64_t repeatIntervalMs = 0;
    // The user info as a JSON object's text; empty for none.
    std::string userInfo;
    bool operator==(const KVTPlatformNotification&) const = default;
};

struct KVTNotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::int32_t importance = 0;
    bool enabled = true;
    bool operator==(const KVTNotificationChannel&) const = default;
};

// The platform's numbering of the permission status.
enum class KVTNotificationPermission : std::int32_t {
    NotRequested = 0,
    Allowed = 1,
    Denied = 2,
    DeniedDontAskAgain = 3,
    RequestPending = 4,
    NotificationsBlockedForApp = 5,
};
const char* NotificationPermissionName(KVTNotificationPermission status);

class KVTILocalNotificationPlatform {
public:
    virtual ~KVTILocalNotificationPlatform() = default;

    // Why scheduling cannot reach the device (its notification plug-in is
    // missing); empty when it can. The permission answers work either way.
    virtual std::string UnavailableReason() const { return {}; }
    // The device's API level (channels from 26, a runtime permission from 33).
    virtual std::int32_t ApiLevel() const = 0;
    virtual void CreateNotificationChannel(const KVTNotificationChannel& channel) = 0;
    virtual void DeleteNotificationChannel(std::string_view channelId) = 0;
    // The channel of that id; none when it does not exist.
    virtual std::optional<KVTNotificationChannel> GetNotificationChannel(
        std::string_view channelId) const = 0;
    virtual std::vector<KVTNotificationChannel> GetNotificationChannels() const = 0;

    virtual void ScheduleNotification(const KVTPlatformNotification& notification) = 0;
    virtual void CancelNotification(std::int32_t requestCode) = 0;
    // Removes the delivered notifications (those whose time has come).
    virtual void ClearAllNotifications() = 0;
    virtual std::vector<KVTPlatformNotification> GetScheduledNotifications() const = 0;
    virtual std::int32_t DeliveredNotificationCount() const = 0;

    // Changes between the two may reach the device together (the desktop
    // writes its file once); calls nest.
    virtual void BeginChanges() {}
    virtual void EndChanges() {}

    virtual KVTNotificationPermission GetPermissionStatus() const = 0;
    // Starts a permission request (the system prompt when undecided); the
    // status reads RequestPending until the player has answered.
    virtual void RequestPermission() = 0;
};

}  // namespace KVT::Platform
