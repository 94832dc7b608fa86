#pragma once
// A feature that offers local notifications: asked at every refresh for the
// notifications it wants scheduled now (an empty list when it has none).
#include <vector>

#include "game/base/services/KVTNotification.h"

namespace KVT::Common {

class KVTINotificationProvider {
public:
    virtual ~KVTINotificationProvider() = default;
    virtual std::vector<KVTNotification> GetLocalNotificationsToSchedule() = 0;
};

}  // namespace KVT::Common
