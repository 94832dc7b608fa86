/*
 * Decides whether to ask the player to turn on daily goal notifications, and asks with a
 * two-button message box. AttemptToShow checks ShouldShow and then calls Show, which records the
 * showing and its time; those records hold back later prompts. Storage carries them between
 * sessions, and loaded values pass through kStoredKeys before use.
 */
#include "meta/goals/KVTDailyGoalsNotificationPrompt.h"

#include <algorithm>
#include <memory>

#include "content/localization/KVTLocalization.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "meta/goals/KVTGoalsManager.h"

namespace KVT::Goals {

using Content::KVTLocalization;
using Key = Content::LocKey::KVT;

namespace {
// The prompt's showings (far fewer than this) and its two dates: real dates
// of this game's years, "never" kept.
const Common::KVTStoredKeyTable kStoredKeys{
    "KVTDailyGoalsNotificationPrompt",
    {{"NumTimesDisplayed", 0, 1000000},
     {"LastTimeDisplayed", Common::kEarliestStoredDateTicks, Common::kLatestStoredDateTicks, true},
     {"EarliestDisplayDate", Common::kEarliestStoredDateTicks, Common::kLatestStoredDateTicks,
      true}}};
}  // namespace

// The rule depends on its arguments alone; the overload below supplies the live state and the
// current time.
bool KVTDailyGoalsNotificationPrompt::ShouldShow(std::int32_t timesDisplayed,
                                                 bool notificationsEnabled, System::DateTime now,
                                                 System::DateTime earliestDisplayDate,
                                                 System::DateTime lastTimeDisplayed) {
    if (timesDisplayed >= MAX_NUM_TIMES_SHOWN || notificationsEnabled || now < earliestDisplayDate)
        return false;
    // A default date means the prompt has not been shown yet, so there is no gap to wait out.
    if (lastTimeDisplayed == System::DateTime()) return true;
    // TotalDays keeps fractions, so the gap is counted in full 24-hour days and not in calendar
    // dates: one hour short of the minimum is still too early.
    return (now - lastTimeDisplayed).TotalDays() >= static_cast<double>(MIN_DAYS_BETWEEN_PROMPTS);
}

bool KVTDailyGoalsNotificationPrompt::ShouldShow() const {
    if (!Common::KVTIGoalsManager::IsGoalsEnabled()) return false;
    return ShouldShow(numTimesDisplayed, manager_.goalNotificationsEnabled,
                      Common::KVTDateTime::Now(), earliestDisplayDate, lastTimeDisplayed);
}

bool KVTDailyGoalsNotificationPrompt::AttemptToShow(std::function<void()> onClose) {
    // On false onClose is not called, so the caller has to carry on by itself.
    if (!ShouldShow()) return false;
    manager_.LogGoalsEvent("NotificationPromptGoals");
    Show(std::move(onClose));
    return true;
}

void KVTDailyGoalsNotificationPrompt::Show(std::function<void()> onDismissed) {
    auto* ui = Common::KVTIUIManagerBase::instance();
    // Returns ahead of the counters below, so a prompt that could not be put up is not counted as
    // shown.
    if (!Common::KVTIGoalsManager::IsGoalsEnabled() || ui == nullptr) return;
    // onDismissed runs once, however the box goes.
    auto once = std::make_shared<std::function<void()>>(std::move(onDismissed));
    auto dismissed = [once] {
        // The exchange empties the function before calling it, so a second or nested call finds
        // nothing to run. Copies of the lambda share this state through the shared_ptr.
        if (*once) std::exchange(*once, nullptr)();
    };
    // The button callbacks capture the manager and not this prompt, so it is the manager that must
    // outlive the box.
    KVTGoalsManager& manager = manager_;
    auto no = [&manager] { manager.LogGoalsEvent("NotificationPromptNoGoals"); };
    Common::KVTMessageBoxConfig box;
    box.title = KVTLocalization::Get(Key::GOAL_NOTIFICATION_PROMPT_TITLE);
    box.message = KVTLocalization::Get(Key::GOAL_NOTIFICATION_PROMPT_TEXT);
    box.image = "Message Box Images/Img_Popup_Icon_ThumbsUp_";
    box.button1 = {KVTLocalization::Get(Key::GOAL_NOTIFICATION_PROMPT_NO), no,
                   Common::KVTMessageBoxButton::ButtonColor::Grey};
    box.button2 = {KVTLocalization::Get(Key::GOAL_NOTIFICATION_PROMPT_YES),
                   [&manager] {
                       // The yes event waits for the answer to the permission request; a refusal
                       // logs neither the yes nor the no event here.
                       manager.EnableDailyGoalNotifications(
                           [&manager](bool granted) {
                               if (granted) manager.LogGoalsEvent("NotificationPromptYesGoals");
                           },
                           true);
                   },
                   Common::KVTMessageBoxButton::ButtonColor::Blue};
    box.cancelable = true;
    // Cancelling the box counts as a no and logs the same event.
    box.cancelAction = no;
    box.onDismissed = [dismissed](bool) { dismissed(); };
    // Recorded before the box is put up, so a callback that runs inside ShowMessageBox already
    // sees this showing counted.
    lastTimeDisplayed = Common::KVTDateTime::Now();
    ++numTimesDisplayed;
    ui->ShowMessageBox(std::move(box));
}

void KVTDailyGoalsNotificationPrompt::ForbidPromptUntilDate(System::DateTime date) {
    // The date can only move later: with the 10th already set, a call for the 5th changes nothing.
    earliestDisplayDate = std::max(earliestDisplayDate, date);
}

void KVTDailyGoalsNotificationPrompt::LoadMyData(Common::KVTIStorageReader& reader) {
    numTimesDisplayed =
        kStoredKeys.Clamp("NumTimesDisplayed", reader.GetInt("NumTimesDisplayed", 0));
    // The default for a missing key suits both dates: as the last showing it skips the wait, and
    // as the earliest date it holds nothing back.
    const System::DateTime never;
    lastTimeDisplayed = kStoredKeys.ClampDate(
        "LastTimeDisplayed", reader.GetDateTime("LastTimeDisplayed", never), never);
    earliestDisplayDate = kStoredKeys.ClampDate(
        "EarliestDisplayDate", reader.GetDateTime("EarliestDisplayDate", never), never);
}

// The names must match those in LoadMyData and kStoredKeys, or a saved value is not found again.
void KVTDailyGoalsNotificationPrompt::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetInt("NumTimesDisplayed", numTimesDisplayed);
    writer.SetDateTime("LastTimeDisplayed", lastTimeDisplayed);
    writer.SetDateTime("EarliestDisplayDate", earliestDisplayDate);
}

}  // namespace KVT::Goals
