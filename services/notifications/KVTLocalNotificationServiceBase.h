#pragma once
// The notification service of a platform without notifications: nothing is
// scheduled, nothing is enabled, a permission request answers at once.
#include <string>
#include <string_view>

#include "services/notifications/KVTILocalNotificationService.h"

namespace KVT::Common {

class KVTLocalNotificationServiceBase : public KVTILocalNotificationService {
public:
    std::int32_t receivedLocalNotificationCount() const override { return 0; }
    std::int32_t scheduledLocalNotificationCount() const override { return 0; }
    bool localNotificationsEnabled() const override { return false; }
    virtual bool AreChannelNotificationsEnabled(std::string_view) const {
        return localNotificationsEnabled();
    }
    virtual bool localNotificationsDenied() const { return false; }
    virtual std::string notificationStatus() const { return "Not implemented"; }
    void ScheduleLocalNotification(const KVTNotification&) override {}
    std::vector<KVTNotification> GetScheduledNotifications() const override { return {}; }
    void CancelAllLocalNotifications() override {}
    void ClearAllLocalNotifications() override {}
    void RegisterForLocalNotifications(NotificationRequestCallback callback) override;
    virtual bool AreLocalNotificationsAllowedByDefault() const { return false; }
    // Called on every frame by the manager (a pending permission request
    // waits there); nothing to do here.
    virtual void Update() {}
    // Around a refresh: the device may take the changes together.
    virtual void BeginChanges() {}
    virtual void EndChanges() {}
};

}  // namespace KVT::Common
