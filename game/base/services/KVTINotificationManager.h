#pragma once
// Local notifications and the platform's notification permission, as the
// game and its features ask for them. The notification manager registers as
// its instance; without it nothing is scheduled.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTINotificationProvider.h"
#include "game/base/services/KVTNotification.h"

namespace KVT::Common {

class KVTINotificationManager : public KVTSingletonBehaviour<KVTINotificationManager> {
public:
    // The platform's permission status, in the platform's numbering.
    enum class PermissionStatus : std::int32_t {
        NotRequested,
        Allowed,
        Denied,
        DeniedDontAskAgain,
        RequestPending,
        NotificationsBlockedForApp,
    };
    virtual PermissionStatus GetPermissionStatus() const = 0;
    virtual bool localNotificationsEnabled() const = 0;
    virtual bool localNotificationsDenied() const = 0;
    virtual bool AreChannelNotificationsEnabled(std::string_view channelId) const = 0;
    virtual bool AttemptToShowPendingNotificationPermissionPrompt(std::string_view key) = 0;
    // Asks the platform; onResult runs with whether notifications are enabled.
    virtual void RegisterForLocalNotifications(const std::function<void(bool)>& onResult) = 0;
    // Cancels every kind, schedules what the providers and the come-back
    // reminders want now, and returns what was handed over.
    virtual std::vector<KVTNotification> RefreshLocalNotifications() = 0;
    // Removes the delivered notifications from the tray.
    virtual void ClearAllLocalNotifications() = 0;
    // Cancels every scheduled notification of every kind (a deletion of the
    // player's data leaves none to come).
    virtual void CancelAllLocalNotifications() = 0;
    // Providers are asked in registration order; a second registration of
    // the same provider is ignored.
    virtual void RegisterNotificationProvider(KVTINotificationProvider& provider) = 0;
    virtual void UnRegisterNotificationProvider(KVTINotificationProvider& provider) = 0;
    // The icons a notification gets when its feature names none.
    virtual std::string DefaultSmallIconName() const = 0;
    virtual std::string DefaultIconName() const = 0;

    // The smart scheduler learns when notifications are opened: a boost for
    // the time slot of the opening (local time) and the opened data.
    virtual bool IsSmartNotificationSchedulerEnabled() const = 0;
    virtual void RecordOpenNotificationBoost(const System::DateTime& localNow) = 0;
    virtual void RecordNotificationOpened(
        const std::map<std::string, std::string, std::less<>>& data) = 0;

    // The device's Android SDK level as the platform reports it.
    virtual std::string GetAndroidSdkVersion() const = 0;

protected:
    KVTINotificationManager() = default;
};

}  // namespace KVT::Common
