#pragma once
// The remote XP event: an announcement, read from the ad params at the first
// update, of an XP multiplier between two calendar days. It changes no XP;
// it shows one message per status (upcoming, active, ending) once, among the
// start-up prompts, and quotes the multiplier in its text.
#include <string>
#include <string_view>

#include "foundations/time/DateTime.h"

namespace KVT::Common {
class KVTIStorageReader;
class KVTIStorageWriter;
}  // namespace KVT::Common

namespace KVT::Progression {

enum class KVTProgressionEventStatus { Upcoming = 0, Active = 1, Ending = 2, Inactive = 3 };

class KVTProgressionEvent {
public:
    static constexpr std::string_view SAVE_PREFIX = "ProgressionEvent";

    bool progressionEventsEnabled = true;
    std::string eventID;
    std::string titleUpcoming, titleActive, titleEnding;
    // Calendar days; the minimum date is unset.
    System::DateTime startDate, endDate;
    std::int32_t imageID = 1;
    std::int32_t startDateWarning = 1;
    bool showUpcomingMessage = false, showActiveMessage = false, showEndingMessage = false;
    KVTProgressionEventStatus currentEventStatus = KVTProgressionEventStatus::Inactive;
    float currentXPMultiplier = 1.0f;

    void SetProgressionEventsOverride(bool enabled) { progressionEventsEnabled = enabled; }
    // Reads the event from the ad params, then its status for the server's day.
    void DoFirstUpdate();
    // The status on a calendar day for the event's dates and warning days.
    static KVTProgressionEventStatus StatusForDay(System::DateTime day, System::DateTime start,
                                                  System::DateTime end, std::int32_t warningDays);

    // The server time's calendar day; the minimum date without a server time.
    System::DateTime currentDate() const;
    bool ShouldShowEventMessage() const;
    bool CanShowEventMessage(KVTProgressionEventStatus status) const;
    // The message of the current status; false when none was shown.
    bool ShowEventMessage();
    bool ShowEventMessage(KVTProgressionEventStatus status, const std::string& title);
    // Events on, the last server time request succeeded, and Active or Ending.
    bool EventIsRunning() const;
    std::string GetEventMessageTitle(KVTProgressionEventStatus status) const;
    std::string GetEventMessageMainText(KVTProgressionEventStatus status) const;
    static std::string GetEventMessageImage(std::int32_t imageID);
    std::string GetEventDateStartString() const;

    void SaveMyData(Common::KVTIStorageWriter& writer) const;
    void LoadMyData(Common::KVTIStorageReader& reader);

private:
    bool& PendingFlag(KVTProgressionEventStatus status);
};

}  // namespace KVT::Progression
