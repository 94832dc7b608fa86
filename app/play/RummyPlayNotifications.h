#pragma once
// The app's local notifications: the game's notification manager over the
// desktop's notification file in the data folder, attached to the game
// manager (first update, resume, pause, quit, the start-up permission
// prompt), and the launch from a tapped notification (--open-notification).
// Undone when destroyed (before the game manager).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "foundations/core/KVTIUpdatable.h"
#include "platform/notifications/KVTDesktopLocalNotifications.h"

namespace KVT::Platform {
class KVTDesktopLaunchIntent;
}
namespace Rummy::Notifications {
class RummyNotificationManager;
}

namespace Rummy::App {

class RummyGameManager;

class RummyPlayNotifications {
public:
    RummyPlayNotifications(RummyGameManager& manager, const std::filesystem::path& dataFolder);
    ~RummyPlayNotifications();
    RummyPlayNotifications(const RummyPlayNotifications&) = delete;
    RummyPlayNotifications& operator=(const RummyPlayNotifications&) = delete;

    // The user info of the stored notification of that request code, put
    // into the launch intent as "data" as a tap would; false (and logged)
    // when none is stored.
    bool OpenStoredNotification(std::int32_t requestCode,
                                KVT::Platform::KVTDesktopLaunchIntent& intent) const;
    // Once a frame: a permission request waits here for its answer.
    void Update(KVT::Common::KVTTimeVals timeVals);

    KVT::Platform::KVTDesktopLocalNotifications& device() { return device_; }
    Rummy::Notifications::RummyNotificationManager& notifications() { return *notifications_; }

private:
    RummyGameManager& manager_;
    KVT::Platform::KVTDesktopLocalNotifications device_;
    std::unique_ptr<Rummy::Notifications::RummyNotificationManager> notifications_;
};

}  // namespace Rummy::App
