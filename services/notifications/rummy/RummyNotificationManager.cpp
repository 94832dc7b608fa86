/*
 * Assembles the game's service from the device getter and the dynamic-event hook and hands it to
 * the base manager.
 */
#include "services/notifications/rummy/RummyNotificationManager.h"

#include "services/notifications/rummy/RummyAndroidNotificationService.h"

namespace Rummy::Notifications {

RummyNotificationManager::RummyNotificationManager(
    std::function<KVT::Platform::KVTILocalNotificationPlatform*()> device,
    std::function<bool()> dynamicEventCollectionPresent) {
    auto service = std::make_unique<RummyAndroidNotificationService>(std::move(device));
    // Must come before Create: the pointer is moved away there, and the hook has to be set by the
    // time channels are created.
    service->dynamicEventCollectionPresent = std::move(dynamicEventCollectionPresent);
    Create(std::move(service));
}

RummyNotificationManager::~RummyNotificationManager() = default;

// The cast gives null both when no manager is registered and when the registered one is of another
// class.
RummyNotificationManager* RummyNotificationManager::gameInstance() {
    return dynamic_cast<RummyNotificationManager*>(
        KVT::Common::KVTINotificationManager::instance());
}

}  // namespace Rummy::Notifications
