// The streak's reminders (the plan it hands the notification manager, with
// the badge pictures of the streak number) and the popups that invite the
// player to allow them.
#include <algorithm>
#include <filesystem>
#include <string>

#include "content/localization/TextByKeyName.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTINotificationManager.h"
#include "meta/streak/KVTDailyStreakBadge.h"
#include "meta/streak/KVTDailyStreakManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::DailyStreak {

using Common::KVTDateTime;
using Common::KVTLogger;
using System::DateTime;
namespace fs = std::filesystem;

namespace {

// The text of a key named in data; the name itself when no key set has it.
std::string Text(std::string_view keyName, const std::vector<std::string>& args = {}) {
    // The lookup result may be null, so it is tested before use.
    const std::string* found = Content::FindTextByKeyName(keyName);
    const std::string format = found ? *found : std::string(keyName);
    // Without arguments the text skips formatting, so any braces in it come out unchanged.
    return args.empty() ? format
                        : Extensions::SafeFormat(format, std::span<const std::string>(args));
}

// Whatever is not gold gets the silver name, None included, so callers have to sort None out
// first. The names become part of the picture's file name and of the stored key; changing one
// makes existing pictures count as missing.
const char* TextureTypeName(KVTDailyStreakNotificationTextureType type) {
    return type == KVTDailyStreakNotificationTextureType::GoldBadgeWithNumber
               ? "GoldBadgeWithNumber"
               : "SilverBadgeWithNumber";
}

// The shown and clicked events both take their name from here, which keeps them matched. A streak
// of 7 gives "StreakPopup7Days"; the generic popup ignores the number.
std::string PopupName(std::int32_t streak, bool generic) {
    return generic ? std::string("GenericNotificationReminder")
                   : "StreakPopup" + std::to_string(streak) + "Days";
}

}  // namespace

// --- The plan -----------------------------------------------------------------------------

bool KVTDailyStreakManager::ShouldShowDailyStreakNotifications() const {
    // GetLocalNotificationsToSchedule dereferences _notificationData without a test of its own and
    // relies on this check.
    return Common::KVTINotificationManager::instance() != nullptr && _notificationData &&
           IsFeatureAvailable() && GetLastStreakDayIndex() != -1;
}

DateTime KVTDailyStreakManager::GetNotificationTimeForDay(int day) const {
    // Day 0 is today at the default hour and minute, whatever the time is now. Keeping the kind of
    // today's date lets the result be compared with the current time in the plan.
    const DateTime today = KVTDateTime::Today();
    return DateTime(today.Year(), today.Month(), today.Day(), DEFAULT_NOTIFICATION_HOUR,
                    DEFAULT_NOTIFICATION_MINUTE, 0, today.Kind())
        .AddDays(day);
}

// Builds the reminders for the coming days from the state of this moment. It is more than a query:
// planning a generic reminder moves the stored index and date forward, and preparing a badge may
// write a picture and update its key.
std::vector<Common::KVTNotification> KVTDailyStreakManager::GetLocalNotificationsToSchedule() {
    std::vector<Common::KVTNotification> plan;
    if (!ShouldShowDailyStreakNotifications()) return plan;
    auto& data = *_notificationData;
    const DateTime now = KVTDateTime::Now();
    const std::int32_t streak = GetCurrentStreak(now);
    const std::int32_t freezes = GetFreezesAvailable();
    // The data object is given the current state before the loop, because it is then asked day by
    // day which reminder fits.
    data.SetCurrentStreak(streak);
    data.SetHighestStreak(highestWinStreak);
    data.SetIsAlmostPerfectWeek(IsAlmostPerfectWeek());
    data.SetStreakFreezesAvailable(freezes);
    data.SetDaysSinceStreakOrFreeze(GetDaysSinceLastStreakOrFreeze());

    // Comparing day codes ignores the time of day, so a plan made this morning still counts as
    // today's.
    const bool genericPlannedToday =
        ConvertDateToInt(lastGenericNextDayScheduled) == ConvertDateToInt(now);
    // Once a generic reminder was planned today, the index has already moved on, so stepping back
    // one finds the same reminder again when the plan is rebuilt. In a group of 4, a next index of
    // 2 gives 1, and a next index of 0 gives -1, which wraps to 3.
    int g = nextGenericDailyStreakNotificationIndex - (genericPlannedToday ? 1 : 0);
    if (g < 0) g = data.GetNotificationsGroupLength(GroupId::GenericNextDay) - 1;
    data.SetLastGenericNotificationIndex(g);

    const std::string title =
        hooks.appTitleForNotifications ? hooks.appTitleForNotifications() : std::string();
    const bool playedToday = IsActivityLogged(now);
    // The plan looks at least six days ahead, and further when freezes keep the streak alive
    // longer: 2 freezes give 6 days, 8 freezes give 9.
    const int days = std::max(freezes + 1, 6);
    for (int d = 1; d <= days; ++d) {
        // Day 1 is the first day still without a win: tomorrow if the player has won today,
        // otherwise today.
        const DateTime t = GetNotificationTimeForDay(playedToday ? d : d - 1);
        // Mostly matters for today's reminder when its hour has already passed; the later days are
        // still planned.
        if (t < now) continue;
        const KVTDailyStreakNotificationObject* object =
            data.GetNotificationDataForDay(d, playedToday);
        // No reminder fits this day, which leaves a gap in the plan and doesn't end it.
        if (!object) continue;
        std::string icon;
        switch (object->GetNotificationTextureType()) {
            case KVTDailyStreakNotificationTextureType::GoldBadgeWithNumber:
                // Gold shows the number the next win would reach, silver the streak as it stands:
                // at a streak of 4, gold reads 5 and silver 4. An empty path, from a failure or
                // from None, makes CreateNotification use the default icon.
                icon = PrepareNotificationBadgeImageWithNumber(
                    streak + 1, KVTDailyStreakNotificationTextureType::GoldBadgeWithNumber, d);
                break;
            case KVTDailyStreakNotificationTextureType::SilverBadgeWithNumber:
                icon = PrepareNotificationBadgeImageWithNumber(
                    streak, KVTDailyStreakNotificationTextureType::SilverBadgeWithNumber, d);
                break;
            case KVTDailyStreakNotificationTextureType::None:
                break;
        }
        Common::KVTNotificationUserInfo info;
        info[KVTDailyStreakNotificationObject::NOTIFICATION_OBJECT_NAME_KEY] = object->name;
        info["parameter_notification_id"] = static_cast<std::int64_t>(object->GetTrackingCodeInt());
        // This is the plan's day number, not the distance from today: without a win today, a
        // reminder that fires today carries 1.
        info["parameter_notification_time_interval"] = static_cast<std::int64_t>(d);
        const auto& keys = object->messageReplacementKeys;
        // A text that names the remaining freezes must be right on the day it is read. By day d, d
        // - 1 missed days have each used one, so with 3 freezes the reminder for day 3 says 1.
        const bool countsFreezes = std::find(keys.begin(), keys.end(),
                                             MessageReplacementKey::FreezesAvailable) != keys.end();
        const std::string body = Text(
            object->message, GetDataForMessageReplacementKeys(keys, countsFreezes ? d - 1 : 0));
        plan.push_back(
            CreateNotification(object->GetRequestCodeInt(), t, title, body, icon, std::move(info)));
        // Records that today's generic reminder is used up and moves to the next one. Rebuilding
        // the plan later the same day skips this, which keeps the index from running ahead with
        // each refresh.
        if (data.GetNotificationObjectsGroupId(object) == GroupId::GenericNextDay &&
            !genericPlannedToday) {
            lastGenericNextDayScheduled = now;
            IncreaseGenericDailyStreakNotificationIndex(data);
        }
    }
    return plan;
}

// Returns one value for each key in the same order, because the message's placeholders refer to
// the arguments by position. freezesUsed is taken off the available freezes and affects no other
// value.
std::vector<std::string> KVTDailyStreakManager::GetDataForMessageReplacementKeys(
    const std::vector<MessageReplacementKey>& keys, std::int32_t freezesUsed) const {
    std::vector<std::string> values;
    values.reserve(keys.size());
    const std::int32_t streak = GetCurrentStreak(KVTDateTime::Now());
    for (const MessageReplacementKey key : keys) {
        switch (key) {
            case MessageReplacementKey::CurrentStreak:
                values.push_back(std::to_string(streak));
                break;
            case MessageReplacementKey::CurrentStreakPlusOne:
                values.push_back(std::to_string(streak + 1));
                break;
            case MessageReplacementKey::LongestStreak:
                values.push_back(std::to_string(highestWinStreak));
                break;
            case MessageReplacementKey::UserLevel:
                values.push_back(std::to_string(hooks.userLevel ? hooks.userLevel() : 0u));
                break;
            case MessageReplacementKey::AppName:
                values.push_back(hooks.appName ? hooks.appName() : std::string());
                break;
            case MessageReplacementKey::FreezesAvailable:
                values.push_back(std::to_string(GetFreezesAvailable() - freezesUsed));
                break;
            default:
                // An unknown key still adds an empty text; leaving it out would shift the values
                // after it into the wrong placeholders.
                values.emplace_back();
        }
    }
    return values;
}

// The caller's picture path wins over the default large icon. Without a notification manager the
// missing icons stay empty instead of failing.
Common::KVTNotification KVTDailyStreakManager::CreateNotification(
    std::int32_t requestCode, DateTime fireTime, const std::string& title, const std::string& body,
    const std::string& largeIconPath, Common::KVTNotificationUserInfo data) const {
    auto* notifications = Common::KVTINotificationManager::instance();
    const std::string smallIcon = notifications ? notifications->DefaultSmallIconName() : "";
    const std::string largeIcon =
        largeIconPath.empty() && notifications ? notifications->DefaultIconName() : largeIconPath;
    // Nothing repeats by itself: further reminders come from the other days of the plan or from a
    // later plan.
    return Common::KVTNotification(requestCode, -1, COME_BACK_CHANNEL_ID, title, body, fireTime,
                                   smallIcon, largeIcon, std::string(), 1,
                                   Common::RepeatInterval::NoRepeat, std::move(data));
}

void KVTDailyStreakManager::IncreaseGenericDailyStreakNotificationIndex(
    const KVTDailyStreakNotificationData& data) {
    // In a group of 3 the index runs 0, 1, 2, 0. The >= test also brings back a stored index that
    // lies beyond the group, and gives 0 for an empty group.
    ++nextGenericDailyStreakNotificationIndex;
    if (nextGenericDailyStreakNotificationIndex >=
        data.GetNotificationsGroupLength(GroupId::GenericNextDay))
        nextGenericDailyStreakNotificationIndex = 0;
}

// --- Badge pictures -----------------------------------------------------------------------

std::string KVTDailyStreakManager::PrepareNotificationBadgeImageWithNumber(
    std::int32_t streak, DailyStreakNotificationTextureType type, int) {
    // An empty path tells the caller there is no picture. This also keeps None from reaching
    // TextureTypeName, which would call it silver.
    if (type != DailyStreakNotificationTextureType::GoldBadgeWithNumber &&
        type != DailyStreakNotificationTextureType::SilverBadgeWithNumber)
        return {};
    // The folder and file calls can throw. A failure here costs the picture alone; the reminder is
    // still planned with the default icon.
    try {
        if (!hooks.persistentDataPath || !hooks.resourcesPath) return {};
        const fs::path folder = fs::path(hooks.persistentDataPath()) / "Attachments";
        fs::create_directories(folder);
        const bool gold = type == DailyStreakNotificationTextureType::GoldBadgeWithNumber;
        const std::string typeName = TextureTypeName(type);
        // There is one file for each badge type, overwritten when the number changes, so the file
        // name alone doesn't tell which number it shows. The key, such as "GoldBadgeWithNumber_5",
        // does.
        const fs::path file = folder / (typeName + "_badgeWithNumber.png");
        const std::string key = typeName + "_" + std::to_string(streak);
        // A reference to the stored field, so the assignment after composing also reaches the
        // saved record.
        std::string& cached = gold ? lastSavedGoldTextureInfo : lastSavedSilverTextureInfo;
        // Both tests are needed: the key says which number was drawn last, and the file may have
        // been removed since. Several days of one plan with the same badge type share the number
        // and reuse the picture.
        if (cached == key && fs::is_regular_file(file)) return file.string();
        const fs::path pictures = fs::path(hooks.resourcesPath()) / NOTIFICATIONS_RESOURCE_PATH;
        if (!KVTDailyStreakBadge::Compose(pictures, gold, streak, file)) return {};
        // Set after Compose has succeeded, so a new number whose picture failed isn't taken for
        // finished the next time.
        cached = key;
        return file.string();
    } catch (const std::exception& e) {
        KVTLogger::LogException("PrepareNotificationBadgeImageWithNumber",
                                "the streak badge could not be made", &e);
        return {};
    }
}

// --- Popups -------------------------------------------------------------------------------

bool KVTDailyStreakManager::AttemptToShowDailyStreakNotification() {
    // Without a prompt to show nothing is shown (and the other prompts go on).
    if (!hooks.showDailyStreakPrompt) return false;
    // Without a manager the channel state is unknown and the popup may still be shown; with the
    // channel already on there is nothing to invite the player to.
    auto* notifications = Common::KVTINotificationManager::instance();
    if (notifications && notifications->AreChannelNotificationsEnabled(COME_BACK_CHANNEL_ID))
        return false;
    const std::int32_t s = GetCurrentStreak(KVTDateTime::Now());
    // The popup for a certain streak length goes before the generic one, and at most one is shown
    // per call. The result tells the caller whether one was.
    if (PassesStreakNotificationRules(s)) {
        ShowDailyStreakNotificationPopup();
        // Both records feed PassesStreakNotificationRules: the last length holds back the popup of
        // the following day, and the list stops the same length from being shown twice.
        lastPopupStreakShown = s;
        seenStreakPopUps.push_back(s);
        return true;
    }
    if (PassesGenericStreakNotificationRules()) {
        ShowGenericDailyStreakNotificationPopup();
        // Saved with the record, so the generic popup is not offered again after a restart.
        seenGenericDailyStreakNotification = true;
        return true;
    }
    return false;
}

// With popups configured for 3 and 4, showing the one at 3 blocks the one at 4, since 4 - 1 is the
// last length shown. The start value of -1 blocks nothing but a streak of 0.
bool KVTDailyStreakManager::PassesStreakNotificationRules(std::int32_t streak) const {
    return !activityDates.empty() && GetStreakPopUpConfigDataBasedOnStreak(streak) != nullptr &&
           std::find(seenStreakPopUps.begin(), seenStreakPopUps.end(), streak) ==
               seenStreakPopUps.end() &&
           lastPopupStreakShown != streak - 1;
}

// A missing hook counts as no game won, so the generic popup stays away.
bool KVTDailyStreakManager::PassesGenericStreakNotificationRules() const {
    return !activityDates.empty() && !seenGenericDailyStreakNotification && hooks.hasGameBeenWon &&
           hooks.hasGameBeenWon();
}

const KVTStreakPopUpConfigData* KVTDailyStreakManager::GetStreakPopUpConfigDataBasedOnStreak(
    std::int32_t streak) const {
    // The length must match exactly, and the first entry wins if two share it. The returned
    // pointer refers into dailyStreakPopupConfig and is valid only while that list is unchanged.
    for (const auto& config : dailyStreakPopupConfig)
        if (config.streakCount == streak) return &config;
    return nullptr;
}

void KVTDailyStreakManager::ShowDailyStreakNotificationPopup() {
    const std::int32_t s = GetCurrentStreak(KVTDateTime::Now());
    const auto* config = GetStreakPopUpConfigDataBasedOnStreak(s);
    // Calling this for a length without a configured popup does nothing;
    // AttemptToShowDailyStreakNotification has checked the length beforehand.
    if (!config) return;
    ShowNotificationPopup(Text(config->popupBodyText, {std::to_string(config->streakCount)}), s,
                          false);
}

void KVTDailyStreakManager::ShowGenericDailyStreakNotificationPopup() {
    // The streak goes along for the prompt itself; the event name of a generic popup doesn't use
    // it.
    ShowNotificationPopup(Text("DAILY_STREAK_POP_UP_NOTIFICATION_STREAK_GENERIC"),
                          GetCurrentStreak(KVTDateTime::Now()), true);
}

void KVTDailyStreakManager::ShowNotificationPopup(const std::string& body, std::int32_t streak,
                                                  bool generic) {
    if (!hooks.showDailyStreakPrompt) return;
    PromptTexts texts{Text("NOTIFICATIONS"), body, Text("DAILY_STREAK_POP_UP_NOTIFICATION_ENABLE"),
                      Text("CLOSE")};
    // The prompt answers its own dismissal, which the buttons' actions use.
    auto dismiss = std::make_shared<std::function<void()>>();
    *dismiss = hooks.showDailyStreakPrompt(
        texts, streak, generic,
        [this, streak, generic, dismiss] {
            // The dismissal is read when the button is pressed. While these actions are being
            // created it is still empty, because the prompt hasn't returned it yet, and so they
            // share a pointer to it instead of a copy. The manager must outlive the prompt, since
            // both actions hold this.
            OnNotificationPopupEnabledPressed(streak, generic, *dismiss);
        },
        [this, streak, generic, dismiss] {
            OnNotificationPopupClosedPressed(streak, generic, *dismiss);
        });
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->FirePopupShownEvent(PopupName(streak, generic));
    if (hooks.playAudioHook) hooks.playAudioHook("dailyStreakNotificationPopupShow");
}

void KVTDailyStreakManager::OnNotificationPopupEnabledPressed(std::int32_t streak, bool generic,
                                                              std::function<void()> dismissPrompt) {
    auto* notifications = Common::KVTINotificationManager::instance();
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    // The channel counts as switched off only if the app's notifications are enabled as such;
    // otherwise the permission request below is still the way to go.
    const bool channelOff = notifications && notifications->localNotificationsEnabled() &&
                            !notifications->AreChannelNotificationsEnabled(COME_BACK_CHANNEL_ID);
    // A refused permission or a switched-off channel leads to the system's notification page
    // instead of a new request. This path logs its own event and not the "Enable" click.
    if ((notifications && notifications->localNotificationsDenied()) || channelOff) {
        LogAnalyticsEvent("GoToOSSettings");
        if (hooks.openAppNotificationsPage) hooks.openAppNotificationsPage();
        if (dismissPrompt) dismissPrompt();
        return;
    }
    if (analytics) analytics->FirePopupClickedEvent(PopupName(streak, generic), "Enable");
    // With nothing to register with, the prompt is still closed, so the player isn't left in front
    // of a dead button.
    if (!notifications) {
        if (dismissPrompt) dismissPrompt();
        return;
    }
    // The prompt stays open until the answer arrives. The dismissal is copied into the callback
    // because this method may have returned by then, and the manager has to be alive when the
    // answer comes.
    notifications->RegisterForLocalNotifications([this, dismissPrompt](bool allowed) {
        if (allowed) {
            if (hooks.playAudioHook) hooks.playAudioHook("dailyStreakNotificationEnablePressed");
            // The reminders are planned anew as soon as they are allowed, without waiting for the
            // next win.
            RefreshLocalNotifications();
            LogAnalyticsEvent("ClickedAllowOSNotificationPrompt");
        } else {
            LogAnalyticsEvent("ClickedDontAllowOSNotificationPrompt");
        }
        // Reached for both answers, so a refusal closes the prompt too.
        if (dismissPrompt) dismissPrompt();
    });
}

// The dismissal arrives as a copy, so it remains valid even if closing the prompt destroys the
// button action that made this call. What follows it uses just the parameters and the analytics
// instance.
void KVTDailyStreakManager::OnNotificationPopupClosedPressed(std::int32_t streak, bool generic,
                                                             std::function<void()> dismissPrompt) {
    if (hooks.playAudioHook) hooks.playAudioHook("dailyStreakNotificationPopupClose");
    if (dismissPrompt) dismissPrompt();
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->FirePopupClickedEvent(PopupName(streak, generic), "Close");
}

}  // namespace KVT::DailyStreak
