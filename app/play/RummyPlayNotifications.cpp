/*
 * Connects the notification manager to the desktop's notification store and to the game manager,
 * which reaches it through actions registered under string names. The constructor registers them
 * and the destructor clears the same names. A launch from a notification reads the store directly,
 * and the frame update is handed straight on.
 */
#include "app/play/RummyPlayNotifications.h"

#include "app/RummyGameManager.h"
#include "competition/dynamicevents/TBXDynamicEventCollectionManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "platform/system/KVTDesktopLaunchIntent.h"
#include "services/notifications/rummy/RummyNotificationManager.h"

namespace Rummy::App {

namespace {
// Whole milliseconds since the Unix epoch; the division drops the rest, so one tick less than a
// millisecond counts as 0. The device takes this function as its clock.
std::int64_t UtcNowMs() {
    const auto now = KVT::Common::KVTDateTime::UtcNow();
    return (now - KVT::System::DateTime::UnixEpoch()).Ticks() /
           KVT::System::TimeSpan::TicksPerMillisecond;
}
}  // namespace

// device_ is declared before notifications_, so it is built first and destroyed last, and the
// pointer the first callback gives out stays valid for the manager's whole life.
RummyPlayNotifications::RummyPlayNotifications(RummyGameManager& manager,
                                               const std::filesystem::path& dataFolder)
    : manager_(manager),
      device_(dataFolder / KVT::Platform::KVTDesktopLocalNotifications::FILE_NAME,
              KVT::Platform::KVTDesktopLocalNotifications::PermissionFromConfiguration(), UtcNowMs),
      notifications_(std::make_unique<Rummy::Notifications::RummyNotificationManager>(
          [this] { return &device_; },
          [] {
              return TBX::DynamicEvent::TBXDynamicEventCollectionManager::instance() != nullptr;
          })) {
    auto* n = notifications_.get();
    manager_.managers.Attach("KVTNotificationManager", *n);
    manager_.SetAction("KVTNotificationManager.OnResume", [n] { n->OnAppResume(); });
    // The game manager itself refreshes on pause and quit when it opts in
    // (OptInRefreshNotificationsOnPause), so the manager's own opt-in stays
    // unset and its hooks only tell the smart scheduler.
    manager_.SetAction("KVTNotificationManager.OnPause", [n] { n->OnAppPause(); });
    manager_.SetAction("KVTNotificationManager.OnQuit", [n] { n->OnAppQuit(); });
    // The prompt is for an undecided permission: one already granted or already denied gives
    // false, as does an unset first-launch flag.
    manager_.SetPromptAttempt("KVTNotificationManager.ShouldShowOSPromptAtFirstLaunch", [n] {
        return n->showOSNotificationPromptAtFirstLaunch && !n->localNotificationsEnabled() &&
               !n->localNotificationsDenied();
    });
}

// The registered callbacks hold a raw pointer to the manager, so they go before the members are
// destroyed. A name added in the constructor needs its clearing here.
RummyPlayNotifications::~RummyPlayNotifications() {
    for (const char* name : {"KVTNotificationManager.OnResume", "KVTNotificationManager.OnPause",
                             "KVTNotificationManager.OnQuit"})
        manager_.SetAction(name, nullptr);
    manager_.SetPromptAttempt("KVTNotificationManager.ShouldShowOSPromptAtFirstLaunch", nullptr);
    manager_.managers.Detach("KVTNotificationManager");
}

bool RummyPlayNotifications::OpenStoredNotification(
    std::int32_t requestCode, KVT::Platform::KVTDesktopLaunchIntent& intent) const {
    const auto stored = device_.FindScheduled(requestCode);
    // An unknown code leaves the intent untouched.
    if (!stored) {
        KVT::Common::KVTLogger::LogWarning("--open-notification: no stored notification of code " +
                                           std::to_string(requestCode));
        return false;
    }
    intent.PutStringExtra("data", stored->userInfo);
    return true;
}

void RummyPlayNotifications::Update(KVT::Common::KVTTimeVals timeVals) {
    notifications_->DoUpdate(timeVals);
}

}  // namespace Rummy::App
