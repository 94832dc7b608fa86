#pragma once
// The game's notification manager: installs the game's notification service
// over the device's notifications when it is created.
#include <memory>

#include "platform/notifications/KVTILocalNotificationPlatform.h"
#include "services/notifications/KVTNotificationManager.h"

namespace Rummy::Notifications {

class RummyAndroidNotificationService;

class RummyNotificationManager final : public KVT::Common::KVTNotificationManager {
public:
    // The device may throw or give none; the service then works without it.
    explicit RummyNotificationManager(
        std::function<KVT::Platform::KVTILocalNotificationPlatform*()> device,
        std::function<bool()> dynamicEventCollectionPresent = nullptr);
    ~RummyNotificationManager() override;

    // The registered manager when it is this class; none otherwise.
    static RummyNotificationManager* gameInstance();
    std::string DefaultIconName() const override { return {}; }
};

}  // namespace Rummy::Notifications
