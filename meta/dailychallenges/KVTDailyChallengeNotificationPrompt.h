#pragma once
// The offer to switch on the daily-challenge reminders: at most three times,
// seven days apart, never while reminders are on nor before a date another
// prompt forbade it until.
#include <cstdint>
#include <string_view>

#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace KVT::Common {

class KVTDailyChallengesManager;

class KVTDailyChallengeNotificationPrompt : public KVTISaveable {
public:
    static constexpr std::int32_t MAX_NUM_TIMES_SHOWN = 3;
    static constexpr std::int32_t MIN_DAYS_BETWEEN_PROMPTS = 7;
    static constexpr std::string_view NUM_TIMES_DISPLAYED_KEY = "NumTimesDisplayed";
    static constexpr std::string_view LAST_TIME_DISPLAYED_KEY = "LastTimeDisplayed";
    static constexpr std::string_view EARLIEST_DISPLAY_DATE_KEY = "EarliestDisplayDate";

    explicit KVTDailyChallengeNotificationPrompt(KVTDailyChallengesManager& manager)
        : manager_(manager) {}

    std::int32_t numTimesDisplayed = 0;
    System::DateTime lastTimeDisplayed = System::DateTime::MinValue();
    System::DateTime earliestDisplayDate = System::DateTime::MinValue();

    bool AttemptToShow();
    bool ShouldShow() const;
    static bool ShouldShow(std::int32_t numTimesDisplayed, bool notificationsEnabled,
                           System::DateTime currTime, System::DateTime earliestDisplayDate,
                           System::DateTime lastTimeDisplayed);
    void Show();
    // Keeps the prompt away until the date (the later of it and any earlier ban).
    void ForbidPromptUntilDate(System::DateTime allowedDate);

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

private:
    KVTDailyChallengesManager& manager_;
};

}  // namespace KVT::Common
