#pragma once
// The notification service over the device's notifications (the maker's
// plug-in on a phone, the notification file on the desktop): the
// framework's seven channels, scheduling, cancelling every kind, clearing,
// the permission status and the runtime permission from API level 33.
// Initialize() (run by the manager once the service is built) obtains the
// device and creates the channels through the most derived class.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/notifications/KVTILocalNotificationPlatform.h"
#include "services/notifications/KVTLocalNotificationServiceBase.h"

namespace KVT::Common {

class KVTAndroidNotificationService : public KVTLocalNotificationServiceBase {
public:
    // Gives the device; may throw or give none when it cannot be reached.
    using DeviceSource = std::function<Platform::KVTILocalNotificationPlatform*()>;
    static constexpr const char* NATIVE_MANAGER_CLASS_NAME =
        "com.quorvant.kvtraradorevodiveduvo.KVTNotificationServices";
    static constexpr int ANDROID_NOTIFICATION_CHANNELS_VERSION = 26;
    static constexpr int ANDROID_NOTIFICATION_PERMISSION_VERSION = 33;
    static constexpr int CHANNEL_IMPORTANCE = 2;

    explicit KVTAndroidNotificationService(DeviceSource device) : device_(std::move(device)) {}
    void Initialize();

    std::int32_t receivedLocalNotificationCount() const override;
    std::int32_t scheduledLocalNotificationCount() const override;
    bool localNotificationsEnabled() const override;
    bool AreChannelNotificationsEnabled(std::string_view channelId) const override;
    bool localNotificationsDenied() const override;
    std::string notificationStatus() const override;
    void ScheduleLocalNotification(const KVTNotification& notification) override;
    std::vector<KVTNotification> GetScheduledNotifications() const override { return {}; }
    void CancelLocalNotification(std::int32_t requestCode);
    void CancelAllLocalNotifications() override;
    void ClearAllLocalNotifications() override;
    void DeleteNotificationChannel(std::string_view channelId);
    void RegisterForLocalNotifications(NotificationRequestCallback callback) override;
    bool AreLocalNotificationsAllowedByDefault() const override;
    // The permission routine: waits while the request is pending.
    void Update() override;
    void BeginChanges() override {
        if (native_) native_->BeginChanges();
    }
    void EndChanges() override {
        if (native_) native_->EndChanges();
    }

    // The notification as the device takes it (fire time in UTC milliseconds,
    // the user info as JSON text).
    static Platform::KVTPlatformNotification ToPlatform(const KVTNotification& notification);

    virtual std::string DailyChallengeChannelName() const { return "<AppName> Daily Challenge"; }
    virtual std::string DailyChallengeChannelDescription() const {
        return "Daily Challenge reminder";
    }
    virtual bool DailyChallengeNotificationSupported() const { return false; }
    virtual std::string ComeBackChannelName() const { return "<AppName> Notifications"; }
    virtual std::string ComeBackChannelDescription() const { return "Notifications for <AppName>"; }
    virtual bool ComeBackNotificationSupported() const { return false; }
    virtual std::string GoalsChannelName() const { return "<AppName> Goals"; }
    virtual std::string GoalsChannelDescription() const { return "Goals reminder"; }
    virtual bool GoalsNotificationSupported() const { return false; }
    virtual std::string PuzzlePieceChannelName() const { return "<AppName> Puzzle Pieces"; }
    virtual std::string PuzzlePieceChannelDescription() const { return "Puzzle Piece reminder"; }
    virtual bool PuzzlePieceNotificationSupported() const { return false; }
    virtual std::string SpecialEventsChannelName() const { return "<AppName> Travel Events"; }
    virtual std::string SpecialEventsChannelDescription() const { return "Travel Events reminder"; }
    virtual bool SpecialEventsNotificationSupported() const { return false; }
    virtual std::string ChampionsChannelName() const { return "<AppName> Champions"; }
    virtual std::string ChampionsChannelDescription() const {
        return "Champions Promotion Zone reminder";
    }
    virtual bool ChampionsNotificationSupported() const { return false; }
    virtual std::string BrainTrainEventChannelName() const {
        return "<AppName> Brain Training Event";
    }
    virtual std::string BrainTrainEventChannelDescription() const {
        return "Brain Training Event reminder";
    }
    virtual bool BrainTrainEventNotificationSupported() const { return false; }
    virtual bool DailyStreakNotificationSupported() const { return false; }
    virtual void CreateNotificationChannels();

    bool hasDevice() const { return native_ != nullptr; }

protected:
    int ApiLevel() const { return native_ ? native_->ApiLevel() : 0; }
    void CreateChannel(const std::string& id, const std::string& name,
                       const std::string& description);
    Platform::KVTNotificationPermission PermissionStatus(bool& readable) const;

private:
    DeviceSource device_;
    Platform::KVTILocalNotificationPlatform* native_ = nullptr;
    // Callbacks of the running permission routine (one routine; callers that
    // ask while it waits get the same answer).
    std::vector<NotificationRequestCallback> pendingPermissionCallbacks_;
    bool permissionRoutineRunning_ = false;
};

}  // namespace KVT::Common
