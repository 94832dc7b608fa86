/*
 * Builds local notification records and turns their parts into text and durations. A record made
 * without explicit icons asks the notification manager for its default names, while the longer
 * constructors store what the caller passes. The repeat interval converts to a time span, and from
 * that to milliseconds, so both units come from one table. User info is serialised to JSON, which
 * the text form of a notification also uses.
 */
#include "game/base/services/KVTNotification.h"

#include <nlohmann/json.hpp>
#include <utility>

#include <cstdio>

#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/services/KVTINotificationManager.h"

namespace KVT::Common {

// NoRepeat has no case of its own: it and any value outside the enum reach the default and give a
// default-constructed span.
System::TimeSpan RepeatIntervalToTimeSpan(RepeatInterval interval) {
    switch (interval) {
        case RepeatInterval::Day:
            return System::TimeSpan::FromDays(1);
        case RepeatInterval::Hour:
            return System::TimeSpan::FromHours(1);
        case RepeatInterval::Minute:
            return System::TimeSpan::FromMinutes(1);
        case RepeatInterval::Second:
            return System::TimeSpan::FromSeconds(1);
        case RepeatInterval::Week:
            return System::TimeSpan::FromDays(7);
        default:
            return System::TimeSpan();
    }
}

// Derived from the span so the two cannot disagree: Minute is 60 seconds and gives 60000, Day
// gives 86400000.
std::int64_t RepeatIntervalToMilliseconds(RepeatInterval interval) {
    return RepeatIntervalToTimeSpan(interval).Ticks() / System::TimeSpan::TicksPerMillisecond;
}

const char* RepeatIntervalName(RepeatInterval interval) {
    switch (interval) {
        case RepeatInterval::NoRepeat:
            return "NoRepeat";
        case RepeatInterval::Day:
            return "Day";
        case RepeatInterval::Hour:
            return "Hour";
        case RepeatInterval::Minute:
            return "Minute";
        case RepeatInterval::Second:
            return "Second";
        case RepeatInterval::Week:
            return "Week";
    }
    // Reached only by a value that matches no enumerator, such as one cast from a stored integer.
    return "NoRepeat";
}

// Missing and empty user info both give an empty string, not "{}", so a caller cannot tell them
// apart from the result. The dump throws if a string in it is not valid UTF-8.
std::string UserInfoToJson(const std::optional<KVTNotificationUserInfo>& userInfo) {
    if (!userInfo || userInfo->empty()) return {};
    nlohmann::json object = nlohmann::json::object();
    // Plain names, not structured bindings: clang 14 cannot capture those.
    for (const auto& entry : *userInfo) {
        const std::string& key = entry.first;
        // The visitor assigns the alternative the variant holds, so each value keeps its own JSON
        // type instead of being turned into a string first.
        std::visit([&object, &key](const auto& v) { object[key] = v; }, entry.second);
    }
    return object.dump();
}

namespace {
// Without a manager instance the name is empty, so a notification can be built before the manager
// exists.
std::string ManagerSmallIcon() {
    auto* manager = KVTINotificationManager::instance();
    return manager ? manager->DefaultSmallIconName() : std::string();
}
std::string ManagerLargeIcon() {
    auto* manager = KVTINotificationManager::instance();
    return manager ? manager->DefaultIconName() : std::string();
}
}  // namespace

// The icon names are read once, here: a notification built before the manager exists keeps its
// empty names afterwards.
KVTNotification::KVTNotification()
    : iconName(ManagerSmallIcon()),
      largeIconName(ManagerLargeIcon()),
      fireDate(KVTDateTime::Now()) {}

// The delegated constructor must finish first, as it sets the icons and the fire date; the title
// and body are then assigned over its values.
KVTNotification::KVTNotification(std::string argTitle, std::string argBody) : KVTNotification() {
    title = std::move(argTitle);
    body = std::move(argBody);
}

// Fills in an empty action title, a badge count of 1 and no repeat. Empty icon names stay empty,
// with no fallback to the manager's defaults.
KVTNotification::KVTNotification(std::int32_t argRequestCode, std::int32_t argNotificationID,
                                 std::string argChannelID, std::string argTitle,
                                 std::string argBody, System::DateTime argFireDate,
                                 std::string argIconName, std::string argLargeIconName,
                                 std::optional<KVTNotificationUserInfo> argUserInfo)
    : KVTNotification(argRequestCode, argNotificationID, std::move(argChannelID),
                      std::move(argTitle), std::move(argBody), argFireDate, std::move(argIconName),
                      std::move(argLargeIconName), std::string(), 1, RepeatInterval::NoRepeat,
                      std::move(argUserInfo)) {}

KVTNotification::KVTNotification(std::int32_t argRequestCode, std::int32_t argNotificationID,
                                 std::string argChannelID, std::string argTitle,
                                 std::string argBody, System::DateTime argFireDate,
                                 std::string argIconName, std::string argLargeIconName,
                                 std::string argActionTitle, std::int32_t argBadgeCount,
                                 RepeatInterval argInterval,
                                 std::optional<KVTNotificationUserInfo> argUserInfo)
    : requestCode(argRequestCode),
      notificationID(argNotificationID),
      notificationChannelID(std::move(argChannelID)),
      title(std::move(argTitle)),
      body(std::move(argBody)),
      actionTitle(std::move(argActionTitle)),
      iconName(std::move(argIconName)),
      largeIconName(std::move(argLargeIconName)),
      badgeCount(argBadgeCount),
      fireDate(argFireDate),
      interval(argInterval),
      userInfo(std::move(argUserInfo)) {}

std::string KVTNotification::ToString() const {
    char date[32];
    // A four-digit year gives 19 characters plus the terminator; the size bound cuts off anything
    // beyond the buffer.
    std::snprintf(date, sizeof date, "%04d-%02d-%02d %02d:%02d:%02d", fireDate.Year(),
                  fireDate.Month(), fireDate.Day(), fireDate.Hour(), fireDate.Minute(),
                  fireDate.Second());
    // Title, body and large icon name are joined outside the format strings, so braces in them are
    // not read as placeholders.
    return "Notifications:KVTNotification: title: " + title + " body: " + body +
           " largeIconName: " + largeIconName + " " +
           FormatLenient("requestCode: {0} notificationID: {1} notificationChannelID: {2} ",
                         requestCode, notificationID, notificationChannelID) +
           FormatLenient("fireDate: {0} interval: {1} userInfo: {2}", date,
                         std::string(RepeatIntervalName(interval)), UserInfoToJson(userInfo));
}

}  // namespace KVT::Common
