/*
 * Keeps notification channels and scheduled notifications in memory and mirrors them to a JSON
 * file. The constructor loads the file; after that, lookups and counts are answered from the two
 * lists, and each change that alters them goes through Write, which saves both lists whole.
 * Between BeginChanges and its matching EndChanges, Write only marks the lists dirty, so a batch
 * costs one save. Whether a notification is delivered is not stored but worked out from the clock
 * when asked. No lock is taken, so calls from several threads need one outside.
 */
#include "platform/notifications/KVTDesktopLocalNotifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <utility>

#include "platform/config/KVTAppConfiguration.h"
#include "platform/log/KVTEngineLog.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::Platform {

const char* NotificationPermissionName(KVTNotificationPermission status) {
    switch (status) {
        case KVTNotificationPermission::NotRequested:
            return "NotRequested";
        case KVTNotificationPermission::Allowed:
            return "Allowed";
        case KVTNotificationPermission::Denied:
            return "Denied";
        case KVTNotificationPermission::DeniedDontAskAgain:
            return "DeniedDontAskAgain";
        case KVTNotificationPermission::RequestPending:
            return "RequestPending";
        case KVTNotificationPermission::NotificationsBlockedForApp:
            return "NotificationsBlockedForApp";
    }
    // Reached only by a value cast from a number that the enum does not name; leaving out a
    // default case lets the compiler warn when a new status is not handled.
    return "NotRequested";
}

namespace {

using nlohmann::json;

// The keys here and in the overload below must match those the FromJson functions read: a renamed
// key would make files already written unreadable.
json ToJson(const KVTNotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", c.importance},
            {"enabled", c.enabled}};
}

json ToJson(const KVTPlatformNotification& n) {
    return {{"requestCode", n.requestCode},
            {"notificationId", n.notificationId},
            {"channelId", n.channelId},
            {"title", n.title},
            {"body", n.body},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"fireTimeUtcMs", n.fireTimeUtcMs},
            {"repeatIntervalMs", n.repeatIntervalMs},
            {"userInfo", n.userInfo}};
}

// Members of the wrong type make the whole entry unreadable.
// A whole-number field. A fraction, or a number past what a double can turn
// into an integer, is as wrong as a text (its conversion would be undefined).
template <typename T>
T WholeNumber(const json& j, const char* key) {
    // A missing key throws here and a wrong type throws below; both are json::exception, which
    // ParseText catches. A value written as 3.0 is parsed as a floating-point number, so it is
    // refused as well.
    const json& value = j.at(key);
    if (!value.is_number_integer())
        throw json::type_error::create(302, std::string(key) + " is not a whole number", &value);
    return value.get<T>();
}

// Fills the struct by position, so the order must follow the member order of
// KVTNotificationChannel.
KVTNotificationChannel ChannelFromJson(const json& j) {
    return {j.at("id").get<std::string>(), j.at("name").get<std::string>(),
            j.at("description").get<std::string>(), WholeNumber<std::int32_t>(j, "importance"),
            j.at("enabled").get<bool>()};
}

// Every key is required: an entry lacking even one, such as largeIcon, throws instead of taking
// the default.
KVTPlatformNotification NotificationFromJson(const json& j) {
    KVTPlatformNotification n;
    n.requestCode = WholeNumber<std::int32_t>(j, "requestCode");
    n.notificationId = WholeNumber<std::int32_t>(j, "notificationId");
    n.channelId = j.at("channelId").get<std::string>();
    n.title = j.at("title").get<std::string>();
    n.body = j.at("body").get<std::string>();
    n.smallIcon = j.at("smallIcon").get<std::string>();
    n.largeIcon = j.at("largeIcon").get<std::string>();
    n.fireTimeUtcMs = WholeNumber<std::int64_t>(j, "fireTimeUtcMs");
    n.repeatIntervalMs = WholeNumber<std::int64_t>(j, "repeatIntervalMs");
    n.userInfo = j.at("userInfo").get<std::string>();
    return n;
}

}  // namespace

KVTDesktopLocalNotifications::KVTDesktopLocalNotifications(std::filesystem::path file, bool allowed,
                                                           UtcMsClock nowUtcMs)
    : file_(std::move(file)), allowed_(allowed), nowUtcMs_(std::move(nowUtcMs)) {
    std::string text;
    const KVTFileResult read = ReadWholeFile(file_.string(), text, kMaxSettingsFileBytes);
    // No file yet is the normal first run, so it starts empty without a warning and with nothing
    // to set aside.
    if (read.error == KVTFileError::NotFound || read.error == KVTFileError::DirectoryNotFound)
        return;
    // An unreadable file and unparsable text both end as no contents, and share the path below
    // that sets the file aside.
    auto contents = read.ok() ? ParseText(text) : std::nullopt;
    if (contents) {
        channels_ = std::move(contents->channels);
        scheduled_ = std::move(contents->scheduled);
        return;
    }
    // Set aside, so it is kept for a look and the next write can take its place.
    const auto aside = MoveFileAside(file_.string());
    EngineLogWarning("Desktop notifications: the notification file " +
                     (read.ok() ? std::string("is not a notification file")
                                : "cannot be read (" + read.Describe() + ")") +
                     (aside ? "; it is kept as " + std::filesystem::path(*aside).filename().string()
                            : std::string()) +
                     "; starting empty");
}

bool KVTDesktopLocalNotifications::PermissionFromConfiguration() {
    const auto value = KVTAppConfiguration::Current().GetString(PERMISSION_SETTING);
    // Only these exact spellings refuse; an unset value, or "False" with a capital, counts as
    // allowed.
    return !(value && (*value == "false" || *value == "0"));
}

std::optional<KVTDesktopLocalNotifications::Contents> KVTDesktopLocalNotifications::ReadFile(
    const std::filesystem::path& file) {
    std::string text;
    if (!ReadWholeFile(file.string(), text, kMaxSettingsFileBytes).ok()) return std::nullopt;
    return ParseText(text);
}

std::optional<KVTDesktopLocalNotifications::Contents> KVTDesktopLocalNotifications::ParseText(
    std::string_view text) {
    // The last argument turns off exceptions for bad syntax; the result is then a discarded value,
    // tested on the next line.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    try {
        Contents contents;
        // A missing list counts as empty, so "{}" is a valid file. One bad entry in either list
        // rejects the whole text, since a partial list would be saved over the full one at the
        // next change.
        for (const auto& c : root.value("channels", json::array()))
            contents.channels.push_back(ChannelFromJson(c));
        for (const auto& n : root.value("scheduled", json::array()))
            contents.scheduled.push_back(NotificationFromJson(n));
        return contents;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

void KVTDesktopLocalNotifications::Write() {
    // Inside a batch the change is only remembered; the outermost EndChanges does the writing.
    if (changeDepth_ > 0) {
        dirty_ = true;
        return;
    }
    WriteFile();
}

void KVTDesktopLocalNotifications::EndChanges() {
    // An EndChanges without a BeginChanges is ignored, so the depth cannot go below zero and upset
    // later batches.
    if (changeDepth_ == 0) return;
    // Only the outermost end writes, and only if something changed. With two nested begins and one
    // schedule, the first end lowers the depth from 2 to 1 and writes nothing; the second reaches
    // 0 and writes once.
    if (--changeDepth_ == 0 && dirty_) {
        dirty_ = false;
        WriteFile();
    }
}

void KVTDesktopLocalNotifications::WriteFile() const {
    // Both lists start as empty arrays, so they appear in the file even with no entries.
    json root = {{"channels", json::array()}, {"scheduled", json::array()}};
    for (const auto& c : channels_) root["channels"].push_back(ToJson(c));
    for (const auto& n : scheduled_) root["scheduled"].push_back(ToJson(n));
    // Written beside the file, flushed and renamed over it, so a reader never
    // sees half a file; readable by its owner only, as the saves are.
    std::error_code ec;
    // The error code is not looked at: if the folder cannot be made, the write below fails and
    // logs the reason. The lists in memory stay changed, and the next save writes them whole
    // again.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (const KVTFileResult written = WriteFileAtomically(file_.string(), root.dump(2));
        !written.ok())
        EngineLogError("Desktop notifications: cannot write the notification file (" +
                       written.Describe() + ")");
}

void KVTDesktopLocalNotifications::CreateNotificationChannel(
    const KVTNotificationChannel& channel) {
    auto found = std::find_if(channels_.begin(), channels_.end(),
                              [&](const auto& c) { return c.id == channel.id; });
    if (found != channels_.end()) {
        // A channel the player switched off stays off, as on a phone.
        const bool enabled = found->enabled;
        *found = channel;
        found->enabled = enabled;
    } else {
        channels_.push_back(channel);
    }
    Write();
}

void KVTDesktopLocalNotifications::DeleteNotificationChannel(std::string_view channelId) {
    // An unknown id changes nothing, so the file is not rewritten.
    if (std::erase_if(channels_, [&](const auto& c) { return c.id == channelId; }) > 0) Write();
}

std::optional<KVTNotificationChannel> KVTDesktopLocalNotifications::GetNotificationChannel(
    std::string_view channelId) const {
    for (const auto& c : channels_)
        if (c.id == channelId) return c;
    return std::nullopt;
}

void KVTDesktopLocalNotifications::ScheduleNotification(
    const KVTPlatformNotification& notification) {
    // Removing the earlier entry first means a request code is replaced, not doubled; the new
    // entry goes to the end of the list.
    std::erase_if(scheduled_,
                  [&](const auto& n) { return n.requestCode == notification.requestCode; });
    scheduled_.push_back(notification);
    Write();
}

void KVTDesktopLocalNotifications::CancelNotification(std::int32_t requestCode) {
    if (std::erase_if(scheduled_, [&](const auto& n) { return n.requestCode == requestCode; }) > 0)
        Write();
}

void KVTDesktopLocalNotifications::ClearAllNotifications() {
    // Without a clock the time is 0, so only fire times of 0 or less count as past.
    const std::int64_t now = nowUtcMs_ ? nowUtcMs_() : 0;
    if (std::erase_if(scheduled_, [&](const auto& n) {
            // A repeating notification stays, as it is due again. At time 1000, one fired at 900
            // with no repeat is removed, while one fired at 900 repeating every 60000 and one due
            // at 1500 are kept.
            return n.repeatIntervalMs == 0 && n.fireTimeUtcMs <= now;
        }) > 0)
        Write();
}

std::int32_t KVTDesktopLocalNotifications::DeliveredNotificationCount() const {
    const std::int64_t now = nowUtcMs_ ? nowUtcMs_() : 0;
    // Counts entries, not firings: a repeating notification counts once however many intervals
    // have passed, and still counts after a clear.
    return static_cast<std::int32_t>(
        std::count_if(scheduled_.begin(), scheduled_.end(),
                      [&](const auto& n) { return n.fireTimeUtcMs <= now; }));
}

KVTNotificationPermission KVTDesktopLocalNotifications::GetPermissionStatus() const {
    if (allowed_) return KVTNotificationPermission::Allowed;
    // A refusal shows as Denied only once RequestPermission has been called; before that the
    // player counts as not yet asked. RequestPending is never returned.
    return requested_ ? KVTNotificationPermission::Denied : KVTNotificationPermission::NotRequested;
}

std::optional<KVTPlatformNotification> KVTDesktopLocalNotifications::FindScheduled(
    std::int32_t requestCode) const {
    // Scheduling keeps codes unique, but a loaded file is not checked for repeats; the first match
    // wins.
    for (const auto& n : scheduled_)
        if (n.requestCode == requestCode) return n;
    return std::nullopt;
}

}  // namespace KVT::Platform
