/*
 * Offers to turn on the daily-challenge notifications and logs how the player responds.
 * AttemptToShow checks the limits through ShouldShow, logs the coming showing and calls Show,
 * which updates the count and time that the next check reads. Accepting asks the manager to enable
 * notifications and logs again under the same showing number. The count, the last time and the
 * earliest allowed date are saved together.
 */
#include "meta/dailychallenges/KVTDailyChallengeNotificationPrompt.h"

#include <algorithm>

#include "content/localization/KVTLocalization.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "meta/dailychallenges/KVTDailyChallengesManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

namespace {
using P = KVTDailyChallengeNotificationPrompt;
// The times shown, far above what the prompt shows, and two real dates.
const KVTStoredKeyTable kStoredKeys{
    "KVTDailyChallengeNotificationPrompt",
    {{P::NUM_TIMES_DISPLAYED_KEY, 0, 1000000},
     {P::LAST_TIME_DISPLAYED_KEY, kEarliestStoredDateTicks, kLatestStoredDateTicks, true},
     {P::EARLIEST_DISPLAY_DATE_KEY, kEarliestStoredDateTicks, kLatestStoredDateTicks, true}}};
}  // namespace

using Content::KVTLocalization;
using Key = Content::LocKey::KVT;
using Color = KVTMessageBoxButton::ButtonColor;
using System::DateTime;

namespace {

// "NotificationPrompt{n}DC" with the suffix, for the first three showings.
void LogShowingEvent(std::int32_t showing, std::string_view suffix) {
    // The second showing logs "NotificationPrompt2DC", and accepting it logs
    // "NotificationPrompt2DCYes". Numbers outside the range log nothing.
    if (showing < 1 || showing > KVTDailyChallengeNotificationPrompt::MAX_NUM_TIMES_SHOWN) return;
    KVTDailyChallengesManager::LogPromptEvent(
        "NotificationPrompt" + std::to_string(showing) + "DC" + std::string(suffix), nullptr);
}

}  // namespace

bool KVTDailyChallengeNotificationPrompt::ShouldShow(std::int32_t timesDisplayed,
                                                     bool notificationsEnabled, DateTime currTime,
                                                     DateTime earliest, DateTime lastDisplayed) {
    // The earliest date itself is allowed, since only times before it are refused.
    if (timesDisplayed >= MAX_NUM_TIMES_SHOWN || notificationsEnabled || currTime < earliest)
        return false;
    // Measures elapsed time, not calendar days: after a showing on 1 March at 12:00, 8 March at
    // 11:00 is still too soon and 12:00 is enough.
    return (currTime - lastDisplayed).TotalDays() >= MIN_DAYS_BETWEEN_PROMPTS;
}

// Feeds the live state to the static overload, which depends on its arguments alone and so can be
// tried with any date.
bool KVTDailyChallengeNotificationPrompt::ShouldShow() const {
    return ShouldShow(numTimesDisplayed, manager_.notificationsEnabled, KVTDateTime::Now(),
                      earliestDisplayDate, lastTimeDisplayed);
}

bool KVTDailyChallengeNotificationPrompt::AttemptToShow() {
    if (!ShouldShow()) return false;
    // Show has not raised the count yet, hence the + 1: the first showing is logged as 1.
    LogShowingEvent(numTimesDisplayed + 1, "");
    Show();
    return true;
}

void KVTDailyChallengeNotificationPrompt::Show() {
    KVTDailyChallengesManager& manager = manager_;
    KVTMessageBoxConfig box;
    box.title = KVTLocalization::Get(Key::DAILY_CHALLENGE_NOTIFICATION_PROMPT_TITLE);
    box.message = manager.GetDailyChallengeNotificationPromptBodyText();
    box.image = "Message Box Images/Img_Popup_Icon_ThumbsUp_";
    box.button1 = {
        KVTLocalization::Get(Key::DAILY_CHALLENGE_NOTIFICATION_PROMPT_NO), {}, Color::Grey};
    // Captures this as well as the manager, because the count is read when the button is pressed;
    // both have to outlive the box.
    box.button2 = {KVTLocalization::Get(Key::DAILY_CHALLENGE_NOTIFICATION_PROMPT_YES),
                   [this, &manager] {
                       // Read before enabling, so that the callback can tell a real switch-on from
                       // notifications that were on already. The callback ignores its own argument
                       // and trusts the manager's flag, logging only a change from off to on.
                       const bool wasOn = manager.notificationsEnabled;
                       manager.EnableNotifications(
                           [&manager, wasOn](bool) {
                               if (wasOn || !manager.notificationsEnabled) return;
                               const Platform::AnalyticsParameters p{{"Activation Type", "Intro"}};
                               KVTDailyChallengesManager::LogPromptEvent(
                                   "TurnedOnDailyNotifications", &p);
                           },
                           true);
                       // Show has already counted this showing, so no + 1 here; it matches the
                       // number AttemptToShow logged.
                       LogShowingEvent(numTimesDisplayed, "Yes");
                   },
                   Color::Blue};
    // Both are updated before the box is handed over, so a showing counts whatever the player
    // answers, and also when there is no UI manager.
    lastTimeDisplayed = KVTDateTime::Now();
    ++numTimesDisplayed;
    if (auto* ui = KVTIUIManagerBase::instance()) ui->ShowMessageBox(std::move(box));
}

void KVTDailyChallengeNotificationPrompt::ForbidPromptUntilDate(DateTime allowedDate) {
    earliestDisplayDate = std::max(earliestDisplayDate, allowedDate);
}

void KVTDailyChallengeNotificationPrompt::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetInt(NUM_TIMES_DISPLAYED_KEY, numTimesDisplayed);
    writer.SetDateTime(LAST_TIME_DISPLAYED_KEY, lastTimeDisplayed);
    writer.SetDateTime(EARLIEST_DISPLAY_DATE_KEY, earliestDisplayDate);
}

void KVTDailyChallengeNotificationPrompt::LoadMyData(KVTIStorageReader& reader) {
    // The minimum date suits both fields: as the last showing it lies far more than seven days
    // back, and as the earliest date it forbids nothing.
    const DateTime none = DateTime::MinValue();
    numTimesDisplayed =
        kStoredKeys.Clamp(NUM_TIMES_DISPLAYED_KEY, reader.GetInt(NUM_TIMES_DISPLAYED_KEY, 0));
    lastTimeDisplayed = kStoredKeys.ClampDate(
        LAST_TIME_DISPLAYED_KEY, reader.GetDateTime(LAST_TIME_DISPLAYED_KEY, none), none);
    earliestDisplayDate = kStoredKeys.ClampDate(
        EARLIEST_DISPLAY_DATE_KEY, reader.GetDateTime(EARLIEST_DISPLAY_DATE_KEY, none), none);
}

}  // namespace KVT::Common
