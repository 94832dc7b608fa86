/*
 * Turns notification calls into by-name calls over the Android bridge. The constructor fetches the
 * plug-in object that channel changes, scheduling, cancelling and clearing go through; lookups and
 * permission calls use static methods of the service class instead. Two pieces of state link the
 * methods: the list of channels created here, which fills in what a lookup cannot ask the device,
 * and the running permission request, which RequestPermission starts and GetPermissionStatus polls
 * and ends.
 */
#include "platform/notifications/KVTAndroidLocalNotifications.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace KVT::Platform {

using Android::AsBool;
using Android::AsInt;
using Android::AsObject;
using Android::AsText;
using Android::KVTAndroidKind;
using Android::KVTAndroidValue;

namespace {
// Casts only numbers the enum names, 0 to 5; a status of -1 or 6 reads as NotRequested.
KVTNotificationPermission ToPermission(std::int32_t status) {
    if (status < 0 ||
        status > static_cast<std::int32_t>(KVTNotificationPermission::NotificationsBlockedForApp))
        return KVTNotificationPermission::NotRequested;
    return static_cast<KVTNotificationPermission>(status);
}
}  // namespace

KVTAndroidLocalNotifications::KVTAndroidLocalNotifications(Android::KVTIAndroidCallBridge& bridge,
                                                           std::function<std::int32_t()> apiLevel)
    : bridge_(bridge), apiLevel_(std::move(apiLevel)) {
    // A failing bridge must not stop construction: the exception's text becomes the unavailable
    // reason and plugin_ stays empty, which the other methods test for.
    try {
        plugin_ = AsObject(
            bridge_.CallStatic(NATIVE_MANAGER_CLASS_NAME, "instance", {}, KVTAndroidKind::Object));
        if (!plugin_)
            unavailableReason_ = std::string(NATIVE_MANAGER_CLASS_NAME) + ".instance() gave none";
    } catch (const std::exception& e) {
        unavailableReason_ = e.what();
    }
}

KVTAndroidLocalNotifications::~KVTAndroidLocalNotifications() {
    if (request_) bridge_.Release(request_);
    if (plugin_) bridge_.Release(plugin_);
}

void KVTAndroidLocalNotifications::CreateNotificationChannel(const KVTNotificationChannel& c) {
    if (!plugin_) return;
    bridge_.Call(plugin_, "createNotificationChannel", {c.id, c.name, c.description, c.importance},
                 KVTAndroidKind::None);
    // Runs after the bridge call, so a call that throws leaves the list as it was. Dropping the
    // old entry first keeps one entry per id.
    std::erase_if(created_, [&](const auto& known) { return known.id == c.id; });
    created_.push_back(c);
}

void KVTAndroidLocalNotifications::DeleteNotificationChannel(std::string_view channelId) {
    if (!plugin_) return;
    bridge_.Call(plugin_, "deleteNotificationChannel", {std::string(channelId)},
                 KVTAndroidKind::None);
    std::erase_if(created_, [&](const auto& known) { return known.id == channelId; });
}

std::optional<KVTNotificationChannel> KVTAndroidLocalNotifications::GetNotificationChannel(
    std::string_view channelId) const {
    const auto channel =
        AsObject(bridge_.CallStatic(PLATFORM_SERVICE_CLASS_NAME, "getNotificationChannel",
                                    {std::string(channelId)}, KVTAndroidKind::Object));
    if (!channel) return std::nullopt;
    KVTNotificationChannel answer;
    answer.id = AsText(bridge_.Call(channel, "getId", {}, KVTAndroidKind::Text));
    answer.enabled = AsBool(bridge_.Call(channel, "isEnabled", {}, KVTAndroidKind::Bool));
    // Released before the empty id is tested, so both outcomes let go of the channel object.
    bridge_.Release(channel);
    if (answer.id.empty()) return std::nullopt;
    // The device is asked only for the id and the enabled flag; the rest comes from the channel as
    // created here. A channel this object did not create keeps an empty name and description and
    // importance 0.
    if (const auto it = std::find_if(created_.begin(), created_.end(),
                                     [&](const auto& c) { return c.id == answer.id; });
        it != created_.end()) {
        answer.name = it->name;
        answer.description = it->description;
        answer.importance = it->importance;
    }
    return answer;
}

void KVTAndroidLocalNotifications::ScheduleNotification(const KVTPlatformNotification& n) {
    if (!plugin_) return;
    // The body goes twice: the plug-in shows the second one when expanded.
    bridge_.Call(plugin_, "scheduleNotification",
                 {n.fireTimeUtcMs, n.repeatIntervalMs, n.requestCode, n.notificationId, n.channelId,
                  n.title, n.body, n.body, n.smallIcon, n.largeIcon, n.userInfo},
                 KVTAndroidKind::None);
}

void KVTAndroidLocalNotifications::CancelNotification(std::int32_t requestCode) {
    if (!plugin_) return;
    bridge_.Call(plugin_, "cancelNotification", {requestCode}, KVTAndroidKind::None);
}

void KVTAndroidLocalNotifications::ClearAllNotifications() {
    if (!plugin_) return;
    bridge_.Call(plugin_, "clearAllNotifications", {}, KVTAndroidKind::None);
}

KVTNotificationPermission KVTAndroidLocalNotifications::GetPermissionStatus() const {
    if (request_) {
        const auto status =
            ToPermission(AsInt(bridge_.Call(request_, "getStatus", {}, KVTAndroidKind::Int)));
        // A pending request is kept for the next poll. Any other status ends it: with 2 this call
        // returns Denied and releases the request, and the next call asks the service class.
        // request_ is mutable because this happens in a const method.
        if (status == KVTNotificationPermission::RequestPending) return status;
        bridge_.Release(request_);
        request_ = {};
        return status;
    }
    return ToPermission(AsInt(bridge_.CallStatic(PLATFORM_SERVICE_CLASS_NAME, "getPermissionStatus",
                                                 {}, KVTAndroidKind::Int)));
}

void KVTAndroidLocalNotifications::RequestPermission() {
    // One request at a time: a finished one also counts as running until GetPermissionStatus has
    // read its result and released it.
    if (request_) return;
    request_ = AsObject(bridge_.CallStatic(PLATFORM_SERVICE_CLASS_NAME, "requestPermission", {},
                                           KVTAndroidKind::Object));
}

}  // namespace KVT::Platform
