#pragma once
// Local notifications on an Android device, over the by-name bridge: the
// maker's notification plug-in ("instance" of its class, obtained once)
// creates and deletes channels, schedules, cancels and clears; the engine's
// notification service class answers the permission status, looks channels
// up and runs the runtime permission request.
//
// Without the plug-in object (its class or "instance" failed) scheduling,
// cancelling, clearing and channel calls do nothing and UnavailableReason
// says why; the permission answers still come from the service class.
#include <functional>
#include <string>

#include "platform/android/KVTIAndroidCallBridge.h"
#include "platform/notifications/KVTILocalNotificationPlatform.h"

namespace KVT::Platform {

class KVTAndroidLocalNotifications final : public KVTILocalNotificationPlatform {
public:
    static constexpr const char* NATIVE_MANAGER_CLASS_NAME =
        "com.quorvant.kvtraradorevodiveduvo.KVTNotificationServices";
    // The engine's side of the platform's notification service: static
    // getPermissionStatus() -> int, getNotificationChannel(id) -> channel
    // (getId() empty when there is none, isEnabled()), requestPermission()
    // -> request (getStatus() -> int).
    static constexpr const char* PLATFORM_SERVICE_CLASS_NAME =
        "com.quorvant.rummyengine.LocalNotificationService";

    // Obtains the plug-in object at once; `apiLevel` reads the device's API level.
    KVTAndroidLocalNotifications(Android::KVTIAndroidCallBridge& bridge,
                                 std::function<std::int32_t()> apiLevel);
    ~KVTAndroidLocalNotifications() override;
    KVTAndroidLocalNotifications(const KVTAndroidLocalNotifications&) = delete;
    KVTAndroidLocalNotifications& operator=(const KVTAndroidLocalNotifications&) = delete;

    std::string UnavailableReason() const override { return unavailableReason_; }
    std::int32_t ApiLevel() const override { return apiLevel_ ? apiLevel_() : 0; }
    void CreateNotificationChannel(const KVTNotificationChannel& channel) override;
    void DeleteNotificationChannel(std::string_view channelId) override;
    // Asks the device; an empty id in its answer means no such channel.
    std::optional<KVTNotificationChannel> GetNotificationChannel(
        std::string_view channelId) const override;
    // The channels created through this object (the plug-in lists none).
    std::vector<KVTNotificationChannel> GetNotificationChannels() const override {
        return created_;
    }
    void ScheduleNotification(const KVTPlatformNotification& notification) override;
    void CancelNotification(std::int32_t requestCode) override;
    void ClearAllNotifications() override;
    // The plug-in keeps its notifications to itself.
    std::vector<KVTPlatformNotification> GetScheduledNotifications() const override { return {}; }
    std::int32_t DeliveredNotificationCount() const override { return 0; }
    // The status of the running permission request while there is one, else
    // the current status; throws what the bridge throws.
    KVTNotificationPermission GetPermissionStatus() const override;
    void RequestPermission() override;

private:
    Android::KVTIAndroidCallBridge& bridge_;
    std::function<std::int32_t()> apiLevel_;
    Android::KVTAndroidObject plugin_;
    mutable Android::KVTAndroidObject request_;
    std::string unavailableReason_;
    std::vector<KVTNotificationChannel> created_;
};

}  // namespace KVT::Platform
