#pragma once
// The desktop's local notifications: kept in a JSON file (channels and
// scheduled notifications), so a later run, a person or a test can see what
// the app scheduled. Nothing pops up on a desktop; a notification whose time
// has come counts as delivered until cleared. The permission comes from the
// configuration setting "NotificationsAllowed" (allowed unless it reads
// "false" or "0"); a request answers at once.
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/notifications/KVTILocalNotificationPlatform.h"

namespace KVT::Platform {

class KVTDesktopLocalNotifications final : public KVTILocalNotificationPlatform {
public:
    static constexpr const char* FILE_NAME = "notifications.json";
    static constexpr const char* PERMISSION_SETTING = "NotificationsAllowed";
    using UtcMsClock = std::function<std::int64_t()>;

    // The file lives at `file`; `nowUtcMs` tells which notifications are
    // delivered. A file that does not read (a folder in its place, damaged
    // text) is set aside as "<name>.damaged" and logged; the list starts empty.
    KVTDesktopLocalNotifications(std::filesystem::path file, bool allowed, UtcMsClock nowUtcMs);
    // The permission read from the app's configuration.
    static bool PermissionFromConfiguration();

    std::int32_t ApiLevel() const override { return 33; }
    void CreateNotificationChannel(const KVTNotificationChannel& channel) override;
    void DeleteNotificationChannel(std::string_view channelId) override;
    std::optional<KVTNotificationChannel> GetNotificationChannel(
        std::string_view channelId) const override;
    std::vector<KVTNotificationChannel> GetNotificationChannels() const override {
        return channels_;
    }
    void ScheduleNotification(const KVTPlatformNotification& notification) override;
    void CancelNotification(std::int32_t requestCode) override;
    void ClearAllNotifications() override;
    std::vector<KVTPlatformNotification> GetScheduledNotifications() const override {
        return scheduled_;
    }
    std::int32_t DeliveredNotificationCount() const override;
    KVTNotificationPermission GetPermissionStatus() const override;
    void RequestPermission() override { requested_ = true; }
    // Refuses (or allows again) the permission from now on.
    void SetAllowed(bool allowed) { allowed_ = allowed; }
    void BeginChanges() override { ++changeDepth_; }
    void EndChanges() override;

    // The stored notification of a request code (the one a tap would open).
    std::optional<KVTPlatformNotification> FindScheduled(std::int32_t requestCode) const;
    const std::filesystem::path& file() const { return file_; }

    // Reads a notification file; none when it is missing or does not read.
    struct Contents {
        std::vector<KVTNotificationChannel> channels;
        std::vector<KVTPlatformNotification> scheduled;
    };
    static std::optional<Contents> ReadFile(const std::filesystem::path& file);
    static std::optional<Contents> ParseText(std::string_view text);

private:
    // Writes now, or at the end of the changes under way.
    void Write();
    void WriteFile() const;

    std::filesystem::path file_;
    bool allowed_;
    bool requested_ = false;
    int changeDepth_ = 0;
    bool dirty_ = false;
    UtcMsClock nowUtcMs_;
    std::vector<KVTNotificationChannel> channels_;
    std::vector<KVTPlatformNotification> scheduled_;
};

}  // namespace KVT::Platform
