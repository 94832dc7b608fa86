#pragma once
// The prompt that invites the player to turn goal reminders on: at most
// three times, at least seven days apart, never while reminders are on and
// never before a date a caller forbade it until.
#include <cstdint>
#include <functional>

#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace KVT::Goals {

class KVTGoalsManager;

class KVTDailyGoalsNotificationPrompt : public Common::KVTISaveable {
public:
    static constexpr std::int32_t MAX_NUM_TIMES_SHOWN = 3;
    static constexpr std::int32_t MIN_DAYS_BETWEEN_PROMPTS = 7;

    explicit KVTDailyGoalsNotificationPrompt(KVTGoalsManager& manager) : manager_(manager) {}

    // Shows the prompt when it may show; onClose runs once when it goes.
    bool AttemptToShow(std::function<void()> onClose);
    bool ShouldShow() const;
    static bool ShouldShow(std::int32_t timesDisplayed, bool notificationsEnabled,
                           System::DateTime now, System::DateTime earliestDisplayDate,
                           System::DateTime lastTimeDisplayed);
    void Show(std::function<void()> onDismissed);
    // The prompt stays away until the date (never moved earlier).
    void ForbidPromptUntilDate(System::DateTime date);

    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;

    std::int32_t numTimesDisplayed = 0;
    System::DateTime lastTimeDisplayed;
    System::DateTime earliestDisplayDate;

private:
    KVTGoalsManager& manager_;
};

}  // namespace KVT::Goals
