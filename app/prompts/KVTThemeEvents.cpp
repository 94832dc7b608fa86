/*
 * Loads yearly seasons from JSON, turns them into date periods and suggests the theme of the
 * season that today falls in. The specifications must be set before LoadMyData, since the handled
 * years are read into the periods built from them. AttemptToShowThemeEventMessageBox is the entry
 * point: it picks a season not yet handled this time round, or else a reminder that has come due.
 * The box's buttons lead either to the previewer or to a reminder a day later. A season's title
 * links its period, its specification and its storage key.
 */
#include "app/prompts/KVTThemeEvents.h"

#include <fstream>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace KVT::Common {

namespace {

// Takes 1 to 12, so 12 reads kNames[11], "December". Any other month gives "?", which matters
// because SetThemeEventSpecs accepts seasons that did not pass the date check in LoadFromFile.
const char* MonthName(int month) {
    static const char* const kNames[] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
    return month >= 1 && month <= 12 ? kNames[month - 1] : "?";
}

}  // namespace

// All or nothing: one bad season discards the whole file, so a caller gets either the complete
// list or nullopt.
std::optional<KVTThemeEventSpecifications> KVTThemeEventSpecifications::LoadFromFile(
    const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        KVTLogger::LogWarningFormat("No theme events: cannot open {0}", file.string());
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error yields a discarded value instead of a throw. Such
    // a value is not an object, so list becomes json.end() and the check below stops before list
    // is dereferenced.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    const auto list = json.is_object() ? json.find("themeEventSpecifications") : json.end();
    if (json.is_discarded() || list == json.end() || !list->is_array()) {
        KVTLogger::LogErrorFormat("No theme events: {0} is not a list of seasons", file.string());
        return std::nullopt;
    }
    KVTThemeEventSpecifications loaded;
    try {
        for (const auto& e : *list) {
            KVTThemeEventSpecification season;
            // value() uses the default for a missing key but throws when the field has the wrong
            // type or the entry is not an object; the catch below turns that into nullopt.
            season.title = e.value("title", std::string());
            season.startMonth = e.value("startMonth", 1);
            season.startDay = e.value("startDay", 1);
            season.endMonth = e.value("endMonth", 1);
            season.endDay = e.value("endDay", 1);
            season.backgroundCustomizationId = e.value("backgroundCustomizationId", 0);
            season.cardBackCustomizationId = e.value("cardBackCustomizationId", 0);
            season.messageBoxImage = e.value("messageBoxImage", std::string());
            season.messageBoxTextKey = e.value("messageBoxTextKey", std::string());
            season.messageBoxShowEventName = e.value("messageBoxShowEventName", std::string());
            // Each part is checked on its own and the order of start and end is not, so a season
            // over the new year, such as 12/15 to 1/5, passes.
            const bool datesValid = season.startMonth >= 1 && season.startMonth <= 12 &&
                                    season.endMonth >= 1 && season.endMonth <= 12 &&
                                    season.startDay >= 1 && season.startDay <= 31 &&
                                    season.endDay >= 1 && season.endDay <= 31;
            if (!datesValid) {
                KVTLogger::LogErrorFormat("No theme events: season \"{0}\" in {1} has bad dates",
                                          season.title, file.string());
                return std::nullopt;
            }
            loaded.themeEventSpecifications.push_back(std::move(season));
        }
    } catch (const nlohmann::json::exception& e) {
        KVTLogger::LogErrorFormat("No theme events: {0} has a bad season: {1}", file.string(),
                                  std::string(e.what()));
        return std::nullopt;
    }
    return loaded;
}

System::DateTime KVTThemeEvents::Now() const {
    return now ? now() : KVTDateTime::Now();
}

void KVTThemeEvents::LogNamed(const char* event, const std::string& name) const {
    if (name.empty()) return;
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        Platform::AnalyticsParameters parameters{{"iambackground", name}};
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, event, &parameters);
    }
}

// hasSpecs becomes true even when the titles are rejected and no seasons result; it means that
// specifications were given, and SaveMyData depends on it.
void KVTThemeEvents::SetThemeEventSpecs(KVTThemeEventSpecifications specs) {
    hasSpecs = true;
    themeEventSpecs = std::move(specs);
    ProcessThemeEventSpecifications();
}

// Rebuilds both containers from scratch. Pointers handed out by GetThemeEventForDate become
// invalid, and handled years held in the old periods are not carried over. Nesting waits until
// every period is in the vector, because a season may lie inside one listed after it.
void KVTThemeEvents::ProcessThemeEventSpecifications() {
    themeEventSpecsDict.clear();
    eventPeriods.clear();
    eventPeriods.reserve(themeEventSpecs.themeEventSpecifications.size());
    for (const auto& season : themeEventSpecs.themeEventSpecifications) {
        if (season.title.empty()) {
            themeEventSpecsDict.clear();
            eventPeriods.clear();
            KVTLogger::LogError(
                Extensions::SafeFormat("Theme Event from {0}/{1} to {2}/{3} does not have a title",
                                       std::string(MonthName(season.startMonth)), season.startDay,
                                       std::string(MonthName(season.endMonth)), season.endDay));
            return;
        }
        // The title is the map key and the end of the storage key, so two seasons sharing one
        // would also share their handled year.
        if (themeEventSpecsDict.count(season.title)) {
            themeEventSpecsDict.clear();
            eventPeriods.clear();
            KVTLogger::LogError(Extensions::SafeFormat(
                "Multiple Theme Events with title {0}. Theme event titles must be unique",
                season.title));
            return;
        }
        themeEventSpecsDict.emplace(season.title, season);
        KVTEventPeriod period(season.startMonth, season.startDay, season.endMonth, season.endDay);
        period.title = season.title;
        eventPeriods.push_back(std::move(period));
    }
    // A shorter season inside a longer one takes its days from it.
    for (std::size_t p = 0; p < eventPeriods.size(); ++p)
        for (std::size_t q = 0; q < eventPeriods.size(); ++q)
            if (p != q && eventPeriods[p].ContainsEventPeriod(eventPeriods[q]))
                eventPeriods[p].AddEmbeddedPeriod(eventPeriods[q]);
}

// The first match in list order wins. The pointer refers into eventPeriods and is null when no
// season covers the date.
const KVTEventPeriod* KVTThemeEvents::GetThemeEventForDate(System::DateTime date) const {
    for (const auto& period : eventPeriods)
        if (period.ContainsDate(date)) return &period;
    return nullptr;
}

KVTEventPeriod* KVTThemeEvents::GetUnhandledThemeEventForDate(System::DateTime date) {
    auto* period = const_cast<KVTEventPeriod*>(GetThemeEventForDate(date));
    // Compares the year in which this occurrence of the season starts. If that is 2024, a season
    // last handled in 2023 is returned and one handled in 2024 is not.
    if (period && period->yearLastHandled < period->GetStartYearForDate(date)) return period;
    return nullptr;
}

bool KVTThemeEvents::IsThemeCurrentlySet(const KVTEventPeriod& period) const {
    auto it = themeEventSpecsDict.find(period.title);
    // Without both id callbacks the current theme is unknown and counts as not set, so the season
    // is still suggested.
    if (it == themeEventSpecsDict.end() || !currentBackgroundId || !currentCardBackId) return false;
    return currentBackgroundId() == it->second.backgroundCustomizationId &&
           currentCardBackId() == it->second.cardBackCustomizationId;
}

void KVTThemeEvents::MarkEventAsHandledForDate(KVTEventPeriod& period, System::DateTime date) {
    period.yearLastHandled = period.GetStartYearForDate(date);
}

// True means that a box was shown. An unhandled season takes precedence: the reminder is
// considered only when today has none.
bool KVTThemeEvents::AttemptToShowThemeEventMessageBox(bool isFreshInstall) {
    if (isFreshInstall || !services_.CanShow()) return false;
    // Read once, so that the lookup and the mark use the same date even if midnight passes in
    // between.
    const auto today = Now();
    if (auto* period = GetUnhandledThemeEventForDate(today)) {
        // Leaves the season unmarked, so it can still be suggested if prompts are enabled again
        // before it ends.
        if (!inGameNotificationsEnabled) return false;
        if (!IsThemeCurrentlySet(*period)) {
            ShowThemeEventMessageboxForEventPeriod(*period);
            // Showing the box is what uses up the season, whichever button the player then
            // presses.
            MarkEventAsHandledForDate(*period, today);
            return true;
        }
        // A player who already uses this theme gets no box, but the season counts as handled and
        // is not checked again until its next start year.
        MarkEventAsHandledForDate(*period, today);
        auto it = themeEventSpecsDict.find(period->title);
        if (it != themeEventSpecsDict.end())
            LogNamed("IAMBackgroundAlreadySet", it->second.messageBoxShowEventName);
        return false;
    }
    if (ShouldShowCustomizationReminder()) {
        ShowCustomizationReminderMessagebox();
        return true;
    }
    return false;
}

void KVTThemeEvents::ShowThemeEventMessageboxForEventPeriod(const KVTEventPeriod& period,
                                                            std::function<void()> onClose) {
    auto it = themeEventSpecsDict.find(period.title);
    if (it == themeEventSpecsDict.end()) {
        KVTLogger::LogError(Extensions::SafeFormat(
            "Unable to locate Theme Event specification for event \"{0}\"", period.title));
        return;
    }
    // A copy, because the button handlers run later, when themeEventSpecsDict may have been
    // rebuilt.
    const KVTThemeEventSpecification season = it->second;
    KVTMessageBoxConfig box;
    box.title = "NEW_THEME_TITLE";
    // A season's own text is looked up first and then filled with the app title, while the
    // standard text is passed on as a key.
    box.message = season.messageBoxTextKey.empty()
                      ? std::string("NEW_THEME_MESSAGE")
                      : Extensions::SafeFormat(
                            UI::KVTUIControlsHost::Text(season.messageBoxTextKey), appTitle);
    box.image = season.messageBoxImage;
    // Close is told apart from Preview by the button pressed before the box
    // went, since the check box is read once the box has gone.
    auto closed = std::make_shared<bool>(false);
    box.button1 = {"CLOSE", [closed] { *closed = true; }, KVTMessageBoxButton::ButtonColor::Grey};
    // The pointer refers to the copy held by the handler and is good only during the call.
    box.button2 = {"PREVIEW", [this, season] { MessageboxPreviewThemeFromSpec(&season); },
                   KVTMessageBoxButton::ButtonColor::Blue};
    box.checkBoxText = "DONT_SHOW_AGAIN";
    box.onDismissed = [this, closed, season, onClose = std::move(onClose)](bool checked) {
        // After Preview nothing here applies, not even the check box; the previewer's callback
        // decides what follows.
        if (!*closed) return;
        LogNamed("IAMLater", season.messageBoxShowEventName);
        if (checked) {
            inGameNotificationsEnabled = false;
            KVTPromptServices::Log("SeasonalOff");
        }
        if (onClose) onClose();
        // Close schedules the reminder with or without the tick.
        ScheduleCustomizationReminder();
    };
    services_.Show(std::move(box));
    LogNamed("IAMBackground", season.messageBoxShowEventName);
}

void KVTThemeEvents::MessageboxPreviewThemeFromSpec(const KVTThemeEventSpecification* season) {
    if (!season) return;
    // Copied because the previewer may report back after the specification that season points to
    // is gone.
    const std::string name = season->messageBoxShowEventName;
    if (showThemePreviewer)
        showThemePreviewer(season->backgroundCustomizationId, season->cardBackCustomizationId,
                           [this, name](bool set) {
                               // Leaving the previewer without setting the theme brings up the
                               // reminder box at once instead of a day later.
                               if (set)
                                   LogNamed("IAMSet", name);
                               else
                                   ShowCustomizationReminderMessagebox();
                           });
    LogNamed("IAMPreview", name);
}

bool KVTThemeEvents::ShouldShowCustomizationReminder() const {
    // MaxValue stands for no reminder.
    return reminderScheduledTime != System::DateTime::MaxValue() && reminderScheduledTime <= Now();
}

void KVTThemeEvents::ShowCustomizationReminderMessagebox() {
    KVTMessageBoxConfig box;
    box.title = "REMINDER_THEME_TITLE";
    box.message = "REMINDER_THEME_MESSAGE";
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_ChangeBackground_";
    // The button is what clears the schedule. Showing the box does not, so a scheduled reminder
    // stays due until it is pressed.
    box.button1 = {"AWESOME", [this] { UnscheduleCustomizationReminder(); },
                   KVTMessageBoxButton::ButtonColor::Blue};
    box.button2Hidden = true;
    services_.Show(std::move(box));
    KVTPromptServices::Log("IAMBackground");
}

void KVTThemeEvents::ScheduleCustomizationReminder() {
    // Keeps the time of day: Close at 18:00 on 10 March makes the reminder due from 18:00 on 11
    // March.
    reminderScheduledTime = Now().AddDays(1);
}

// A season titled "Spring" is stored under "KVTThemeEvents_Handled_Spring". Changing a title
// therefore loses its handled year, and the season can be suggested again.
std::string KVTThemeEvents::EventHandledKeyForEventPeriod(const KVTEventPeriod& period) {
    return THEME_EVENTS_HANDLED_KEY_PREFIX + period.title;
}

void KVTThemeEvents::SaveMyData(KVTIStorageWriter& writer) {
    // Before any specifications are set nothing is written, so the defaults of an object not yet
    // set up do not reach storage.
    if (!hasSpecs) return;
    // A year below 1 means never handled and is left out; LoadMyData reads the absent key back as
    // 0.
    for (const auto& period : eventPeriods)
        if (period.yearLastHandled >= 1)
            writer.SetInt(EventHandledKeyForEventPeriod(period), period.yearLastHandled);
    writer.SetDateTime(CUSTOMIZATION_REMINDER_SCHEDULED_DATE_KEY, reminderScheduledTime);
    writer.SetBool(THEME_EVENTS_ENABLE_NEW_THEME_IN_GAME_NOTIFICIATION_KEY,
                   inGameNotificationsEnabled);
}

void KVTThemeEvents::LoadMyData(KVTIStorageReader& reader) {
    // Reads keys for existing periods only. With none built yet, the handled years stay unread.
    for (auto& period : eventPeriods)
        period.yearLastHandled = reader.GetInt(EventHandledKeyForEventPeriod(period), 0);
    reminderScheduledTime =
        reader.GetDateTime(CUSTOMIZATION_REMINDER_SCHEDULED_DATE_KEY, System::DateTime::MaxValue());
    inGameNotificationsEnabled =
        reader.GetBool(THEME_EVENTS_ENABLE_NEW_THEME_IN_GAME_NOTIFICIATION_KEY, true);
}

// Merges just the notification switch; the handled years and the reminder time keep their local
// values.
void KVTThemeEvents::MergeNewDataFromCloud(KVTIStorageReader& newDataFromCloud,
                                           KVTIStorageReader&) {
    // A cloud copy can only switch the prompts off; a missing flag counts as off.
    inGameNotificationsEnabled =
        inGameNotificationsEnabled &&
        newDataFromCloud.GetBool(THEME_EVENTS_ENABLE_NEW_THEME_IN_GAME_NOTIFICIATION_KEY, false);
}

void KVTThemeEvents::ResetPlayerAccountData() {
    // Year 0 lies before any start year, so every season becomes due again.
    for (auto& period : eventPeriods) period.yearLastHandled = 0;
    inGameNotificationsEnabled = true;
    UnscheduleCustomizationReminder();
}

}  // namespace KVT::Common
