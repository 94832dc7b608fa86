#pragma once
// One local notification: its kind (the request code under which the device
// schedules, replaces and cancels it), texts, icons, fire date (local time)
// and the data that comes back when the player opens it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "foundations/time/DateTime.h"
#include "foundations/time/TimeSpan.h"

namespace KVT::Common {

enum class RepeatInterval : std::int32_t {
    NoRepeat = 0,
    Day = 16,
    Hour = 32,
    Minute = 64,
    Second = 128,
    Week = 256,
};

// The span of one repetition; zero for NoRepeat and any other value.
System::TimeSpan RepeatIntervalToTimeSpan(RepeatInterval interval);
std::int64_t RepeatIntervalToMilliseconds(RepeatInterval interval);
const char* RepeatIntervalName(RepeatInterval interval);

// A user-info value: a boolean, an integer or a text.
using KVTNotificationValue = std::variant<bool, std::int64_t, std::string>;
using KVTNotificationUserInfo = std::map<std::string, KVTNotificationValue, std::less<>>;

// The user info as one JSON object; the empty text for none or no entry.
std::string UserInfoToJson(const std::optional<KVTNotificationUserInfo>& userInfo);

class KVTNotification {
public:
    // Fire date now, the manager's default icons, badge count 1, no repeat.
    KVTNotification();
    KVTNotification(std::string argTitle, std::string argBody);
    KVTNotification(std::int32_t argRequestCode, std::int32_t argNotificationID,
                    std::string argChannelID, std::string argTitle, std::string argBody,
                    System::DateTime argFireDate, std::string argIconName,
                    std::string argLargeIconName,
                    std::optional<KVTNotificationUserInfo> argUserInfo);
    KVTNotification(std::int32_t argRequestCode, std::int32_t argNotificationID,
                    std::string argChannelID, std::string argTitle, std::string argBody,
                    System::DateTime argFireDate, std::string argIconName,
                    std::string argLargeIconName, std::string argActionTitle,
                    std::int32_t argBadgeCount, RepeatInterval argInterval,
                    std::optional<KVTNotificationUserInfo> argUserInfo);

    bool IsBadgeNotification() const { return title.empty() && body.empty(); }
    std::string ToString() const;

    std::int32_t requestCode = -1;
    std::int32_t notificationID = -1;
    std::string notificationChannelID;
    std::string title;
    std::string body;
    std::string actionTitle;
    std::string iconName;
    std::string largeIconName;
    std::int32_t badgeCount = 1;
    System::DateTime fireDate;
    RepeatInterval interval = RepeatInterval::NoRepeat;
    std::optional<KVTNotificationUserInfo> userInfo;
};

}  // namespace KVT::Common
