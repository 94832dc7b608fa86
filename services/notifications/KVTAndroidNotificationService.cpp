/*
 * Answers notification calls by forwarding them to a device object held as a raw pointer, which
 * may be null. Initialize() must run first: until it has obtained a device, scheduling, cancelling
 * and clearing do nothing, counts are 0 and notifications read as not enabled. Permission reads go
 * through PermissionStatus(), which turns a std::exception into a logged fallback. A permission
 * request spans several calls: RegisterForLocalNotifications() queues the callback and starts the
 * request, then Update() polls the status and answers the queue. Channel work is skipped below API
 * level 26.
 */
#include "services/notifications/KVTAndroidNotificationService.h"

#include <exception>
#include <stdexcept>

#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTNotificationRequestCodes.h"

namespace KVT::Common {

using Platform::KVTNotificationPermission;

namespace {
// An empty callback is skipped, since calling an empty std::function throws. Whatever a callback
// throws is logged and swallowed here, so one failing caller can't keep the rest of the queue in
// Update() from being answered.
void InvokeNullCheck(const NotificationRequestCallback& callback, bool enabled) {
    if (!callback) return;
    try {
        callback(enabled);
    } catch (...) {
        KVTLogger::LogCurrentException("NotificationRequestCallback", "InvokeNullCheck");
    }
}
}  // namespace

void KVTAndroidNotificationService::Initialize() {
    try {
        native_ = device_ ? device_() : nullptr;
        // A missing device takes the same route as a failed one: the catch below logs it and the
        // service carries on with native_ null.
        if (native_ == nullptr) throw std::runtime_error("no notification device");
        // Without its plug-in the device still answers the permission.
        if (const auto reason = native_->UnavailableReason(); !reason.empty())
            throw std::runtime_error(reason);
        CreateNotificationChannels();
    } catch (const std::exception& e) {
        KVTLogger::LogError(std::string("Failed to get the Android Notification Manager!\n") +
                            e.what());
    }
}

// Uses native_ unchecked, so callers must test it first, as CreateNotificationChannels() does.
void KVTAndroidNotificationService::CreateChannel(const std::string& id, const std::string& name,
                                                  const std::string& description) {
    native_->CreateNotificationChannel({id, name, description, CHANNEL_IMPORTANCE, true});
}

void KVTAndroidNotificationService::CreateNotificationChannels() {
    // ApiLevel() is 0 without a device, so the version test alone would also stop here.
    if (native_ == nullptr || ApiLevel() < ANDROID_NOTIFICATION_CHANNELS_VERSION) return;
    if (DailyChallengeNotificationSupported())
        CreateChannel("DailyNotificationChannelID", DailyChallengeChannelName(),
                      DailyChallengeChannelDescription());
    // Two features share this channel, so either one is enough to create it, and deleting it
    // affects both.
    if (ComeBackNotificationSupported() || DailyStreakNotificationSupported())
        CreateChannel("ComeBackNotificationChannelID", ComeBackChannelName(),
                      ComeBackChannelDescription());
    if (GoalsNotificationSupported())
        CreateChannel("NewGoalsNotificationChannelID", GoalsChannelName(),
                      GoalsChannelDescription());
    if (PuzzlePieceNotificationSupported())
        CreateChannel("PuzzlePieceNotificationChannelID", PuzzlePieceChannelName(),
                      PuzzlePieceChannelDescription());
    if (SpecialEventsNotificationSupported())
        CreateChannel("SpecialEventsNotificationChannelID", SpecialEventsChannelName(),
                      SpecialEventsChannelDescription());
    if (ChampionsNotificationSupported())
        CreateChannel("ChampionsNotificationChannelID", ChampionsChannelName(),
                      ChampionsChannelDescription());
    if (BrainTrainEventNotificationSupported())
        CreateChannel("BrainTrainingEventNotificationChannelID", BrainTrainEventChannelName(),
                      BrainTrainEventChannelDescription());
}

// The readable flag tells a real NotRequested from the fallback: with no device, or when the read
// throws, the result is NotRequested with readable false.
KVTNotificationPermission KVTAndroidNotificationService::PermissionStatus(bool& readable) const {
    readable = false;
    if (native_ == nullptr) return KVTNotificationPermission::NotRequested;
    try {
        const auto status = native_->GetPermissionStatus();
        // Set only after the read has returned, so an exception leaves it false.
        readable = true;
        return status;
    } catch (const std::exception& e) {
        KVTLogger::LogException(e);
        return KVTNotificationPermission::NotRequested;
    }
}

std::int32_t KVTAndroidNotificationService::receivedLocalNotificationCount() const {
    return native_ ? native_->DeliveredNotificationCount() : 0;
}

std::int32_t KVTAndroidNotificationService::scheduledLocalNotificationCount() const {
    return native_ ? static_cast<std::int32_t>(native_->GetScheduledNotifications().size()) : 0;
}

bool KVTAndroidNotificationService::localNotificationsEnabled() const {
    bool readable = false;
    // The order of the operands matters: PermissionStatus() fills readable, and && evaluates its
    // left side first. Swapped, this would always be false.
    return PermissionStatus(readable) == KVTNotificationPermission::Allowed && readable;
}

bool KVTAndroidNotificationService::localNotificationsDenied() const {
    bool readable = false;
    const auto status = PermissionStatus(readable);
    // Not the opposite of localNotificationsEnabled(): an unreadable status, NotRequested or
    // RequestPending makes both false.
    return readable && (status == KVTNotificationPermission::Denied ||
                        status == KVTNotificationPermission::DeniedDontAskAgain ||
                        status == KVTNotificationPermission::NotificationsBlockedForApp);
}

std::string KVTAndroidNotificationService::notificationStatus() const {
    bool readable = false;
    return Platform::NotificationPermissionName(PermissionStatus(readable));
}

bool KVTAndroidNotificationService::AreChannelNotificationsEnabled(
    std::string_view channelId) const {
    // Also guards the native_ use below, because a null device never reads as enabled.
    if (!localNotificationsEnabled()) return false;
    // Without channels at this level, the app-wide permission alone decides.
    if (ApiLevel() < ANDROID_NOTIFICATION_CHANNELS_VERSION) return true;
    const auto channel = native_->GetNotificationChannel(channelId);
    if (!channel || channel->id.empty()) {
        KVTLogger::LogError("Failed to find Android notification channel with ID " +
                            std::string(channelId));
        return false;
    }
    return channel->enabled;
}

bool KVTAndroidNotificationService::AreLocalNotificationsAllowedByDefault() const {
    return ApiLevel() < ANDROID_NOTIFICATION_PERMISSION_VERSION;
}

Platform::KVTPlatformNotification KVTAndroidNotificationService::ToPlatform(
    const KVTNotification& n) {
    Platform::KVTPlatformNotification p;
    p.requestCode = n.requestCode;
    p.notificationId = n.notificationID;
    p.channelId = n.notificationChannelID;
    p.title = n.title;
    p.body = n.body;
    p.smallIcon = n.iconName;
    p.largeIcon = n.largeIconName;
    // SpecifyKind relabels the date as local without shifting it, whatever kind it carried, and
    // ToUniversalTime then applies the offset. At UTC+2, a fireDate of 09:00 becomes 07:00 UTC; a
    // date already in UTC would be shifted as well.
    const auto utc =
        System::DateTime::SpecifyKind(n.fireDate, System::DateTimeKind::Local).ToUniversalTime();
    // Integer division drops any part below a millisecond: at 10,000 ticks per millisecond, 25,000
    // ticks give 2.
    p.fireTimeUtcMs =
        (utc - System::DateTime::UnixEpoch()).Ticks() / System::TimeSpan::TicksPerMillisecond;
    p.repeatIntervalMs = RepeatIntervalToMilliseconds(n.interval);
    p.userInfo = UserInfoToJson(n.userInfo);
    return p;
}

void KVTAndroidNotificationService::ScheduleLocalNotification(const KVTNotification& n) {
    if (native_ == nullptr) return;
    native_->ScheduleNotification(ToPlatform(n));
}

void KVTAndroidNotificationService::CancelLocalNotification(std::int32_t requestCode) {
    if (native_ == nullptr) return;
    native_->CancelNotification(requestCode);
}

// Cancels by known request code, so a notification scheduled under a code absent from
// ALL_REQUEST_CODES stays scheduled.
void KVTAndroidNotificationService::CancelAllLocalNotifications() {
    for (const auto code : ALL_REQUEST_CODES)
        CancelLocalNotification(static_cast<std::int32_t>(code));
}

void KVTAndroidNotificationService::ClearAllLocalNotifications() {
    if (native_ != nullptr) native_->ClearAllNotifications();
}

void KVTAndroidNotificationService::DeleteNotificationChannel(std::string_view channelId) {
    if (native_ == nullptr || ApiLevel() < ANDROID_NOTIFICATION_CHANNELS_VERSION) return;
    native_->DeleteNotificationChannel(channelId);
}

void KVTAndroidNotificationService::RegisterForLocalNotifications(
    NotificationRequestCallback callback) {
    if (native_ == nullptr || ApiLevel() < ANDROID_NOTIFICATION_PERMISSION_VERSION) {
        // No runtime request applies here, so the callback runs before this method returns, with
        // false when there is no device.
        InvokeNullCheck(callback, localNotificationsEnabled());
        return;
    }
    // Queued before the running check, so a caller arriving during a request still gets its answer
    // from Update().
    pendingPermissionCallbacks_.push_back(std::move(callback));
    if (permissionRoutineRunning_) return;
    permissionRoutineRunning_ = true;
    try {
        native_->RequestPermission();
    } catch (const std::exception& e) {
        // The routine stays marked as running after a failure, so the next Update() still reads
        // the status and answers the queue.
        KVTLogger::LogException(e);
    }
}

void KVTAndroidNotificationService::Update() {
    if (!permissionRoutineRunning_) return;
    bool readable = false;
    const auto status = PermissionStatus(readable);
    // Only a readable pending status keeps waiting. An unreadable one ends the routine and the
    // callbacks receive false.
    if (readable && status == KVTNotificationPermission::RequestPending) return;
    // The flag is reset and the queue moved out before any callback runs, so a callback that
    // registers again starts a new routine and doesn't alter the vector being looped over.
    permissionRoutineRunning_ = false;
    auto callbacks = std::move(pendingPermissionCallbacks_);
    pendingPermissionCallbacks_.clear();
    for (const auto& callback : callbacks)
        InvokeNullCheck(callback, status == KVTNotificationPermission::Allowed);
}

}  // namespace KVT::Common
