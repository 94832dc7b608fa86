/*
 * Answers a permission request inside the call itself with the current enabled state; an empty
 * callback is ignored, and a throwing one is logged.
 */
#include "services/notifications/KVTLocalNotificationServiceBase.h"

#include "foundations/logging/KVTLogger.h"

namespace KVT::Common {

void KVTLocalNotificationServiceBase::RegisterForLocalNotifications(
    NotificationRequestCallback callback) {
    if (!callback) return;
    try {
        callback(localNotificationsEnabled());
    } catch (...) {
        KVTLogger::LogCurrentException("NotificationRequestCallback",
                                       "RegisterForLocalNotifications");
    }
}

}  // namespace KVT::Common
