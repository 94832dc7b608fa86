/*
 * Reads a timed XP event from remote parameters, works out which phase today falls in and shows
 * one message per phase. DoFirstUpdate stores the settings and the status, and the queries and
 * message builders below work from those stored values. LoadMyData has to run before it, because
 * the saved event ID is what tells a new event from one whose messages were already shown. The
 * three pending flags are raised by a new ID, lowered as each message is shown and saved with the
 * ID.
 */
#include "meta/progression/KVTProgressionEvent.h"

#include <charconv>

#include "content/localization/KVTLocalization.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTCulture.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::Progression {

using Content::KVTLocalization;
using LocKey = Content::LocKey;
using Status = KVTProgressionEventStatus;

namespace {

std::string Key(std::string_view name) {
    return std::string(KVTProgressionEvent::SAVE_PREFIX) + std::string(name);
}

// Zero ticks is the mark for a missing date, whether a text did not parse or there is no server
// time.
bool IsUnset(const System::DateTime& d) {
    return d.Ticks() == 0;
}

// A float written by a machine: trimmed, in the C locale, the whole text.
bool ParseMultiplier(std::string text, float& out) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return false;
    // For " 1.5 " first is 1 and the last kept character is at 3, so three characters remain:
    // "1.5".
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    float v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Trailing characters make the whole text fail, so "2x" is refused rather than read as 2. On
    // failure out is left untouched, which lets the caller keep its earlier multiplier.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = v;
    return true;
}

// A remote date: month/day/year; a text that does not read leaves it unset.
System::DateTime ReadDate(const Common::KVTIAdManager& ads, std::string_view key) {
    const std::string text = ads.GetAdParamString(key, "");
    const System::DateTime d = Common::KVTUtil::DateFromMonthDayYearString(text);
    // An empty text is an absent parameter and is not logged; only a text that is present but
    // unreadable is.
    if (!text.empty() && IsUnset(d))
        Common::KVTLogger::LogErrorFormat("The XP event's {0} does not read; the event is off",
                                          std::string(key));
    return d;
}

// The multiplier as the message quotes it: "2", "1.5".
std::string MultiplierText(float v) {
    // to_chars writes the shortest text that reads back as the same float, without regard to
    // locale, and 32 characters are enough for it.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("1");
}

}  // namespace

void KVTProgressionEvent::DoFirstUpdate() {
    const auto* ads = Common::KVTIAdManager::instance();
    if (!ads) {
        Common::KVTLogger::LogWarning("No instance of KVTAdManager. Skipping progression events.");
        return;
    }
    const std::string id = ads->GetAdParamString("PE_EventID", "");
    if (id.empty()) {
        // The stored ID and flags are kept while no event is set, so if the same ID comes back its
        // shown messages do not appear again.
        currentEventStatus = Status::Inactive;
        return;
    }
    // Only a changed ID raises the flags. New dates or titles under the same ID do not bring back
    // a message already shown.
    if (id != eventID) {
        eventID = id;
        showUpcomingMessage = showActiveMessage = showEndingMessage = true;
    }
    if (!ParseMultiplier(ads->GetAdParamString("PE_XPMultiplier", ""), currentXPMultiplier))
        Common::KVTLogger::LogWarning("The XP event's multiplier does not read; it stays " +
                                      MultiplierText(currentXPMultiplier));
    // The present value is passed as the default, so a missing parameter leaves the warning period
    // as it was.
    startDateWarning = ads->GetAdParamInt("PE_PriorDays", startDateWarning);
    imageID = ads->GetAdParamInt("PE_ImageID", 1);
    titleUpcoming = ads->GetAdParamString("PE_TitlePrior", "");
    titleActive = ads->GetAdParamString("PE_TitleDuring", "");
    titleEnding = ads->GetAdParamString("PE_TitleEnding", "");
    startDate = ReadDate(*ads, "PE_StartDate");
    endDate = ReadDate(*ads, "PE_EndDate");
    // Comes last because it needs both dates and the warning period read above.
    currentEventStatus = StatusForDay(currentDate(), startDate, endDate, startDateWarning);
}

// Both the start and the end day belong to the event. With a start on the 10th, an end on the 12th
// and 3 warning days, the 7th to the 9th are Upcoming, the 10th and 11th Active, the 12th Ending,
// and the 6th and 13th Inactive. When start and end are the same day, that day is Ending and there
// is no Active phase.
KVTProgressionEventStatus KVTProgressionEvent::StatusForDay(System::DateTime day,
                                                            System::DateTime start,
                                                            System::DateTime end,
                                                            std::int32_t warningDays) {
    if (IsUnset(day) || IsUnset(start) || IsUnset(end)) return Status::Inactive;
    // The time of day is dropped from all three, so the comparisons and the division below work on
    // whole days.
    day = day.Date();
    start = start.Date();
    end = end.Date();
    if (day < start) {
        // Days before the start, in whole days; a huge warning never wraps.
        const auto ahead = (start - day).Ticks() / System::TimeSpan::TicksPerDay;
        // Here ahead is at least 1, so a warning of zero or less gives no Upcoming phase.
        return ahead <= warningDays ? Status::Upcoming : Status::Inactive;
    }
    if (day < end) return Status::Active;
    if (day == end) return Status::Ending;
    return Status::Inactive;
}

System::DateTime KVTProgressionEvent::currentDate() const {
    const auto* time = Common::KVTServerTimeManager::instance();
    // Without the time service the date is unset, which makes StatusForDay answer Inactive and
    // ShouldShowEventMessage answer false.
    return time ? time->currentTime().Date() : System::DateTime();
}

// Returns a reference so that the caller can clear the flag. Any status other than Upcoming or
// Active gets the ending flag, so Inactive must be ruled out first, as ShowEventMessage does.
bool& KVTProgressionEvent::PendingFlag(Status status) {
    if (status == Status::Upcoming) return showUpcomingMessage;
    if (status == Status::Active) return showActiveMessage;
    return showEndingMessage;
}

bool KVTProgressionEvent::CanShowEventMessage(Status status) const {
    if (status == Status::Upcoming) return showUpcomingMessage;
    if (status == Status::Active) return showActiveMessage;
    if (status == Status::Ending) return showEndingMessage;
    return false;
}

bool KVTProgressionEvent::ShouldShowEventMessage() const {
    return !IsUnset(currentDate()) && currentEventStatus != Status::Inactive &&
           progressionEventsEnabled && CanShowEventMessage(currentEventStatus);
}

// Stricter than the message check: the bonus counts only with server time that is available and
// trusted, while a message needs just a date. The Ending day still counts as running.
bool KVTProgressionEvent::EventIsRunning() const {
    const auto* time = Common::KVTServerTimeManager::instance();
    return progressionEventsEnabled && time && time->IsServerTimeAvailableAndTrusted() &&
           (currentEventStatus == Status::Active || currentEventStatus == Status::Ending);
}

std::string KVTProgressionEvent::GetEventMessageTitle(Status status) const {
    if (status == Status::Upcoming) return titleUpcoming;
    if (status == Status::Active) return titleActive;
    if (status == Status::Ending) return titleEnding;
    return {};
}

// Joins the multiplier sentence and one for the phase. The start date is quoted only in the last
// branch, which also takes Inactive.
std::string KVTProgressionEvent::GetEventMessageMainText(Status status) const {
    std::string text = KVTLocalization::Get(LocKey::KVT::PROGRESSION_EVENT_MESSAGE,
                                            MultiplierText(currentXPMultiplier));
    text += " ";
    if (status == Status::Ending)
        text += KVTLocalization::Get(LocKey::KVT::PROGRESSION_EVENT_MESSAGE_ENDING_SOON);
    else if (status == Status::Active)
        text += KVTLocalization::Get(LocKey::KVT::PROGRESSION_EVENT_MESSAGE_START_NOW);
    else
        text += KVTLocalization::Get(LocKey::KVT::PROGRESSION_EVENT_MESSAGE_START_SOON,
                                     GetEventDateStartString());
    return text;
}

std::string KVTProgressionEvent::GetEventMessageImage(std::int32_t id) {
    if (id == 2) return "Message Box Images/Img_Popup_Icon_MessageBox_Feature_Progression";
    if (id == 1) return "Message Box Images/Img_Popup_Icon_MessageBox_DCC_2x_xp_Royal";
    return "Message Box Images/Img_Popup_Icon_MessageBox_DCC_2x_xp_Catch_Up";
}

std::string KVTProgressionEvent::GetEventDateStartString() const {
    return Common::KVTCulture::Current().FormatMonthDay(startDate);
}

bool KVTProgressionEvent::ShowEventMessage() {
    return ShowEventMessage(currentEventStatus, GetEventMessageTitle(currentEventStatus));
}

// Does not look at the pending flag or the enabled switch; ShouldShowEventMessage answers for
// those. The result tells whether a box was put up.
bool KVTProgressionEvent::ShowEventMessage(Status status, const std::string& title) {
    if (status == Status::Inactive) return false;
    auto* ui = UI::KVTUIManager::instance();
    UI::KVTMessageBoxController* box = ui ? ui->CreateMessageBox() : nullptr;
    if (!box) return false;
    // The remote title is shown as text, never used as a format.
    box->SetTitle(title);
    box->SetMainText(GetEventMessageMainText(status));
    box->SetImage(GetEventMessageImage(imageID));
    box->SetButton1(KVTLocalization::Get(LocKey::KVT::OK), nullptr,
                    UI::KVTMessageBoxController::ButtonColor::Blue);
    box->SetButton2Active(false);
    // Cleared only once a box exists, so a failed attempt above leaves the message pending for
    // another try.
    PendingFlag(status) = false;
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD,
                            status == Status::Ending   ? "XpEventPromptEnding"
                            : status == Status::Active ? "XpEventPromptActive"
                                                       : "XpEventPromptIntro",
                            nullptr);
    ui->ShowMessageBox(*box);
    return true;
}

// The flags mean something only together with the ID they were raised for, so all four values are
// written and read as a set.
void KVTProgressionEvent::SaveMyData(Common::KVTIStorageWriter& w) const {
    w.SetString(Key("CurrentProgressionEventID"), eventID);
    w.SetBool(Key("ShowEventMessage_Upcoming"), showUpcomingMessage);
    w.SetBool(Key("ShowEventMessage_Active"), showActiveMessage);
    w.SetBool(Key("ShowEventMessage_Ending"), showEndingMessage);
}

void KVTProgressionEvent::LoadMyData(Common::KVTIStorageReader& r) {
    // With nothing saved the ID is empty and the flags are false. The first event ID that
    // DoFirstUpdate reads then differs from it and raises all three.
    eventID = r.GetString(Key("CurrentProgressionEventID"), std::string()).value_or("");
    showUpcomingMessage = r.GetBool(Key("ShowEventMessage_Upcoming"), false);
    showActiveMessage = r.GetBool(Key("ShowEventMessage_Active"), false);
    showEndingMessage = r.GetBool(Key("ShowEventMessage_Ending"), false);
}

}  // namespace KVT::Progression
