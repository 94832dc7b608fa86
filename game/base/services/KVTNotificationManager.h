#pragma once
// Local notifications and the platform's notification permission, as the
// game logic asks for them. The manager registers as its instance.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "foundations/time/DateTime.h"

namespace KVT::Common {

class KVTNotificationManager : public KVTSingletonBehaviour<KVTNotificationManager> {
public:
    enum class PermissionStatus : std::int32_t {
        NotRequested,
        Allowed,
        Denied,
        DeniedDontAskAgain,
        RequestPending,
        NotificationsBlockedForApp,
    };
    virtual PermissionStatus GetPermissionStatus() const = 0;
    virtual bool AttemptToShowPendingNotificationPermissionPrompt(std::string_view key) = 0;
    // Asks the platform; onResult runs with whether notifications are enabled.
    virtual void RegisterForLocalNotifications(const std::function<void(bool)>& onResult) = 0;
    virtual void RefreshLocalNotifications() = 0;
    // Cancels every scheduled local notification.
    virtual void ClearAllLocalNotifications() = 0;

    // The smart scheduler learns when notifications are opened: a boost for
    // the time slot of the opening (local time) and the opened data.
    virtual bool IsSmartNotificationSchedulerEnabled() const = 0;
    virtual void RecordOpenNotificationBoost(const System::DateTime& localNow) = 0;
    virtual void RecordNotificationOpened(
        const std::map<std::string, std::string, std::less<>>& data) = 0;

    // The device's Android SDK level as the platform reports it.
    virtual std::string GetAndroidSdkVersion() const = 0;

protected:
    KVTNotificationManager() = default;
};

}  // namespace KVT::Common
