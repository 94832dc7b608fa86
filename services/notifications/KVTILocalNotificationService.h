#pragma once
// The one place that talks to the platform about notifications, as the
// notification manager forwards its questions to it.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/base/services/KVTNotification.h"

namespace KVT::Common {

// Called once a permission request has been processed.
using NotificationRequestCallback = std::function<void(bool notificationsEnabled)>;

class KVTILocalNotificationService {
public:
    virtual ~KVTILocalNotificationService() = default;
    virtual std::int32_t receivedLocalNotificationCount() const = 0;
    virtual std::int32_t scheduledLocalNotificationCount() const = 0;
    virtual bool localNotificationsEnabled() const = 0;
    virtual void ScheduleLocalNotification(const KVTNotification& notification) = 0;
    virtual std::vector<KVTNotification> GetScheduledNotifications() const = 0;
    virtual void CancelAllLocalNotifications() = 0;
    virtual void ClearAllLocalNotifications() = 0;
    virtual void RegisterForLocalNotifications(NotificationRequestCallback callback) = 0;
};

}  // namespace KVT::Common
