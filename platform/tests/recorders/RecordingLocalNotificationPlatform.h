/*
 * Keeps channels, scheduled notifications and the permission in public fields that a test sets and
 * reads. The calls that change them go through Call first, which records the call and then throws
 * if its name is in `failing`. A failed call is therefore recorded but leaves the state as it was.
 * The reading calls are not recorded.
 */
#pragma once
// Local notifications for tests: keeps channels and scheduled notifications
// as the device would, records every call by name with its request code or
// channel id, answers the permission the test sets, and leaves a permission
// request pending until the test answers it (AnswerPermissionRequest). Any
// call named in `failing` throws, as a failing device would.
#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/notifications/KVTILocalNotificationPlatform.h"

namespace KVT::Platform {

class RecordingLocalNotificationPlatform : public KVTILocalNotificationPlatform {
public:
    std::int32_t ApiLevel() const override { return apiLevel; }
    void CreateNotificationChannel(const KVTNotificationChannel& channel) override {
        Call("createNotificationChannel " + channel.id);
        // An id is held once: creating a channel again replaces the old entry and puts the new one
        // last.
        std::erase_if(channels, [&](const auto& c) { return c.id == channel.id; });
        channels.push_back(channel);
    }
    void DeleteNotificationChannel(std::string_view channelId) override {
        Call("deleteNotificationChannel " + std::string(channelId));
        std::erase_if(channels, [&](const auto& c) { return c.id == channelId; });
    }
    std::optional<KVTNotificationChannel> GetNotificationChannel(
        std::string_view channelId) const override {
        for (const auto& c : channels)
            if (c.id == channelId) return c;
        return std::nullopt;
    }
    std::vector<KVTNotificationChannel> GetNotificationChannels() const override {
        return channels;
    }
    void ScheduleNotification(const KVTPlatformNotification& notification) override {
        Call("scheduleNotification " + std::to_string(notification.requestCode));
        // A request code is held once: scheduling code 7 twice leaves only the second
        // notification.
        std::erase_if(scheduled,
                      [&](const auto& n) { return n.requestCode == notification.requestCode; });
        scheduled.push_back(notification);
    }
    void CancelNotification(std::int32_t requestCode) override {
        Call("cancelNotification " + std::to_string(requestCode));
        std::erase_if(scheduled, [&](const auto& n) { return n.requestCode == requestCode; });
    }
    void ClearAllNotifications() override {
        Call("clearAllNotifications");
        // Only the delivered count is cleared; the scheduled notifications stay.
        delivered = 0;
    }
    std::vector<KVTPlatformNotification> GetScheduledNotifications() const override {
        return scheduled;
    }
    std::int32_t DeliveredNotificationCount() const override { return delivered; }
    KVTNotificationPermission GetPermissionStatus() const override {
        // Tests `failing` itself because a const method cannot add to `calls`.
        if (failing.count("GetPermissionStatus") > 0)
            throw std::runtime_error("permission status unreadable");
        return permission;
    }
    void RequestPermission() override {
        Call("RequestPermission");
        // Only a permission that was not requested yet becomes pending; an earlier answer stands.
        if (permission == KVTNotificationPermission::NotRequested)
            permission = KVTNotificationPermission::RequestPending;
    }
    // The player answers the system prompt.
    void AnswerPermissionRequest(bool allow) {
        // Sets the answer whatever the present state, so a test can also change an earlier one.
        permission = allow ? KVTNotificationPermission::Allowed : KVTNotificationPermission::Denied;
    }
    std::size_t CountCalls(std::string_view prefix) const {
        // Counts by the start of the text: "scheduleNotification 1" also counts a call with code
        // 12, while "scheduleNotification" counts them all.
        return static_cast<std::size_t>(
            std::count_if(calls.begin(), calls.end(),
                          [&](const auto& c) { return c.compare(0, prefix.size(), prefix) == 0; }));
    }

    std::int32_t apiLevel = 33;
    KVTNotificationPermission permission = KVTNotificationPermission::Allowed;
    std::int32_t delivered = 0;
    std::vector<KVTNotificationChannel> channels;
    std::vector<KVTPlatformNotification> scheduled;
    std::vector<std::string> calls;
    // Names are matched exactly, case included: "scheduleNotification" but "RequestPermission".
    std::set<std::string, std::less<>> failing;

private:
    void Call(std::string call) {
        // Taken before `call` is moved away. "cancelNotification 7" gives "cancelNotification"; a
        // text without a space is the name as a whole.
        const std::string name = call.substr(0, call.find(' '));
        calls.push_back(std::move(call));
        if (failing.count(name) > 0) throw std::runtime_error(name + " failed");
    }
};

}  // namespace KVT::Platform
