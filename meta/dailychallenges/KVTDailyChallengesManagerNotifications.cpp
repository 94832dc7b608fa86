// The reminder notifications (five, counted from the day they were last
// scheduled) and the links that open the calendar at a day.
#include <array>
#include <charconv>

#include "content/localization/KVTLocalization.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTNotificationRequestCodes.h"
#include "meta/dailychallenges/KVTDailyChallengesManager.h"

namespace KVT::Common {

using Content::KVTLocalization;
using Key = Content::LocKey::KVT;
using System::DateTime;

namespace {

// These codes pair by index with NOTIFICATION_DAYS in GetLocalNotificationsToSchedule. A further
// day offset needs a further code here, or the loop there would read past the end of this array.
constexpr std::array kRequestCodes{
    KVTRequestCodes::DailyChallenge, KVTRequestCodes::DailyChallenge_2,
    KVTRequestCodes::DailyChallenge_3, KVTRequestCodes::DailyChallenge_4,
    KVTRequestCodes::DailyChallenge_5};

}  // namespace

DateTime KVTDailyChallengesManager::GetNotificationTimeForDate(DateTime date) const {
    const DateTime day = date.Date();
    // The time of day in the argument is dropped and its Kind kept. With hour 9 and minute 30, 5
    // March 17:20 becomes 5 March 09:30:00.
    return DateTime(day.Year(), day.Month(), day.Day(), notificationHour, notificationMinute, 0,
                    day.Kind());
}

void KVTDailyChallengesManager::RefreshNotifications() {
    // The reminders are counted from this date, so it moves to today before the refresh is asked
    // for. It moves even when there is no notification manager.
    notificationsScheduledDate = KVTDateTime::Today();
    if (auto* notifications = KVTINotificationManager::instance())
        notifications->RefreshLocalNotifications();
}

std::vector<KVTNotification> KVTDailyChallengesManager::GetLocalNotificationsToSchedule() {
    std::vector<KVTNotification> list;
    if (!notificationsEnabled) return list;
    const DateTime base = GetNotificationTimeForDate(notificationsScheduledDate);
    const DateTime now = KVTDateTime::Now();
    for (std::size_t i = 0; i < NOTIFICATION_DAYS.size(); ++i) {
        // The offset is added to the day of the last scheduling, not to today. An offset of 3 on a
        // base of 5 March 09:30 gives 8 March 09:30.
        const DateTime time = base.AddDays(NOTIFICATION_DAYS[i]);
        // Times already past are left out, while one equal to now is kept. The index still
        // advances, so the remaining reminders keep their own request codes.
        if (time < now) continue;
        list.push_back(ScheduleNotification(time, static_cast<std::int32_t>(kRequestCodes[i]),
                                            NOTIFICATION_DAYS[i]));
    }
    return list;
}

KVTNotification KVTDailyChallengesManager::ScheduleNotification(DateTime time,
                                                                std::int32_t requestCode,
                                                                std::int32_t day) {
    // The manager is needed here for the small icon's name alone; without one the name is empty
    // and the notification is still built.
    const auto* notifications = KVTINotificationManager::instance();
    KVTNotificationUserInfo data;
    data[std::string(NOTIFICATION_FLAG)] = true;
    data["parameter_notification_id"] = static_cast<std::int64_t>(requestCode);
    data["parameter_notification_time_interval"] = static_cast<std::int64_t>(day);
    return KVTNotification(requestCode, -1, "DailyNotificationChannelID",
                           KVTLocalization::Get(Key::DAILY_CHALLENGE_NOTIFICATION_TITLE),
                           KVTLocalization::Get(Key::DAILY_CHALLENGE_NOTIFICATION_BODY), time,
                           notifications ? notifications->DefaultSmallIconName() : std::string(),
                           std::string(LARGE_NOTIFICATION_ANDROID_ICON),
                           KVTLocalization::Get(Key::DAILY_CHALLENGE_NOTIFICATION_ACTION), 1,
                           RepeatInterval::NoRepeat, std::move(data));
}

bool KVTDailyChallengesManager::IsNotificationScheduledForDate(DateTime date) const {
    if (!notificationsEnabled) return false;
    const DateTime day = date.Date();
    for (const std::int32_t offset : NOTIFICATION_DAYS) {
        // The answer is worked out from the stored date and the offsets, without asking the
        // notification manager. If the last scheduling was on 5 March, an offset of 3 makes this
        // true for any time on 8 March.
        if (notificationsScheduledDate.Date().AddDays(offset) == day) return true;
    }
    return false;
}

void KVTDailyChallengesManager::SetNotificationsEnabled(bool on) {
    // An unchanged setting returns before the refresh, so enabling twice does not move the date
    // from which the reminders are counted.
    if (notificationsEnabled == on) return;
    notificationsEnabled = on;
    // The refresh is asked for when turning off as well; GetLocalNotificationsToSchedule then
    // returns an empty list.
    RefreshNotifications();
}

void KVTDailyChallengesManager::EnableNotifications(std::function<void(bool)> onRequestProcessed,
                                                    bool onlyEnableIfPermissionGranted) {
    auto handler = [this, alive = std::weak_ptr<int>(alive_),
                    onRequestProcessed = std::move(onRequestProcessed)](bool enabled) {
        // Once the manager is gone, neither the setting nor the caller's callback is touched.
        if (alive.expired()) return;
        // The setting changes before the callback runs, so the callback already sees the new
        // state. An answer of false leaves the setting as it was and is just passed on.
        if (enabled) SetNotificationsEnabled(true);
        if (onRequestProcessed) onRequestProcessed(enabled);
    };
    auto* notifications = KVTINotificationManager::instance();
    if (onlyEnableIfPermissionGranted) {
        // Without a notification manager no permission can be granted.
        if (notifications == nullptr) {
            handler(false);
            return;
        }
        notifications->RegisterForLocalNotifications(handler);
        return;
    }
    // When permission is not asked for, the setting is turned on at once and the callback gets
    // true before this method returns.
    handler(true);
}

void KVTDailyChallengesManager::DisableNotifications() {
    SetNotificationsEnabled(false);
}

void KVTDailyChallengesManager::VerifyNotificationsEligibility() {
    const auto* notifications = KVTINotificationManager::instance();
    // This acts only when the setting is on here while the notification manager reports local
    // notifications as off. Without a manager there is no such answer, and the setting stays.
    if (!notificationsEnabled || notifications == nullptr ||
        notifications->localNotificationsEnabled())
        return;
    SetNotificationsEnabled(false);
    // The setting is off by now whatever is on screen; the listener hears of it only while the
    // calendar is on top. An unset hook counts as not on top.
    if (isDailyChallengesScreenOnTop && isDailyChallengesScreenOnTop() &&
        onNotificationsEnabledStateChanged)
        onNotificationsEnabledStateChanged(false);
}

// ---------------------------------------------------------------------------
// Links

DateTime KVTDailyChallengesManager::ParseLinkDate(std::string_view value) {
    // A link without a date is normal, so it gives MinValue without a log line. A malformed date
    // gives the same value but is logged.
    if (value.empty()) return DateTime::MinValue();
    auto field = [&value](std::size_t at, std::size_t length, int& out) {
        const char* first = value.data() + at;
        const char* last = first + length;
        // Checking each character first matters because from_chars takes a leading minus and stops
        // quietly at the first non-digit: "-5" would pass as -5 and "1x" as 1.
        for (const char* c = first; c != last; ++c) {
            if (*c < '0' || *c > '9') return false;
        }
        return std::from_chars(first, last, out).ec == std::errc();
    };
    int month = 0, day = 0, year = 0;
    // The length is tested first, which keeps the two dash reads and all the field reads inside
    // the text. The order is month, day, year: "03-05-2024" is 5 March 2024, while "3-5-2024" is
    // refused for its length.
    const bool shaped = value.size() == 10 && value[2] == '-' && value[5] == '-';
    if (shaped && field(0, 2, month) && field(3, 2, day) && field(6, 4, year)) {
        // TryCreate turns down days that the calendar lacks, such as "02-30-2024", and these fall
        // through to the log line.
        if (auto date = DateTime::TryCreate(year, month, day)) return *date;
    }
    KVTLogger::LogError("Failed to parse date \"" + std::string(value) +
                        "\" from Daily Challenge deep link");
    return DateTime::MinValue();
}

KVTLinkManager::LinkStatus KVTDailyChallengesManager::AttemptHandleLink(
    KVTLinkManager::PendingLink& pendingLink, KVTLinkManager::HandlingContext) {
    using Status = KVTLinkManager::LinkStatus;
    const DateTime date = ParseLinkDate(pendingLink.handledValue().value_or(std::string()));
    if (isDailyChallengesScreenOnTop && isDailyChallengesScreenOnTop()) {
        // With the calendar already open, the day is selected in place, and only if it can be
        // played. The link ends with Cancel either way.
        if (CanPlayChallenge(date, ServerNow())) {
            selectedCalendarDate = DateTime::MinValue();
            if (selectDateOnDailyChallengesScreen) selectDateOnDailyChallengesScreen(date);
        }
        return Status::Cancel;
    }
    if (isOtherViewThanPlayMenuOnTop && isOtherViewThanPlayMenuOnTop()) return Status::Wait;
    const Status may = canDeepLinkToView ? canDeepLinkToView() : Status::Handle;
    if (may != Status::Handle) return may;
    if (dismissPlayMenu) dismissPlayMenu();
    // The date is set before the screen is shown, so code that runs during the showing can read
    // it. It is MinValue when the link had no usable date.
    selectedCalendarDate = date;
    const bool isDeepLink = pendingLink.linkType == KVTLinkManager::LinkType::DeepLink;
    if (showDailyChallengesScreen) showDailyChallengesScreen(isDeepLink ? "DCDeepLink" : "");
    return Status::Handle;
}

}  // namespace KVT::Common
