#pragma once
// The smart scheduler's configuration: the catalogue of notification items
// with their tags, the per-tag weights, the day plan with per-day limits
// and the timeslots of the day with weekday and weekend weights. Read from
// JSON (the data asset).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundations/time/DateTime.h"
#include "game/base/services/KVTISmartNotificationScheduler.h"
#include "game/base/services/KVTNotificationRequestCodes.h"

namespace KVT::Common {

struct TimeOnly {
    int hours = 0;
    int minutes = 0;
    int GetTotalMinutes() const { return hours * 60 + minutes; }
};

enum class DateSetting : int { Any = 0, Same = 1, Min = 2, Max = 3, Ignore = 4 };

struct KVTSmartNotificationItem {
    KVTSmartNotificationTag tag = KVTSmartNotificationTag::None;
    KVTRequestCodes id = KVTRequestCodes::DailyChallenge;
    DateSetting date = DateSetting::Any;
    float modPriority = 0.0f;
};

struct KVTSmartNotificationCollectionDefinition {
    std::vector<KVTSmartNotificationItem> items;
};

struct KVTSmartNotificationTagDefinition {
    KVTSmartNotificationTag tag = KVTSmartNotificationTag::None;
    float normal = 1.0f;
    float modEngage = 1.0f;
    float modNotify = 2.0f;
    float dayDecay = 3.0f;
    float modDecay = 1.0f;
    bool dayZero = false;
};

struct KVTSmartNotificationDayDefinition {
    int notificationLimit = 1;
};

struct KVTSmartNotificationTimeslotDefinition {
    int id = 0;
    TimeOnly startTime;
    TimeOnly endTime;
    float weekday = 0.0f;
    float weekend = 0.0f;
};

struct KVTSmartNotificationScheduleDefinition {
    TimeOnly dayZeroDoubleTimeLimit;
    KVTSmartNotificationDayDefinition dayZeroDoubleDefinition;
    TimeOnly dayZeroSingleTimeLimit;
    KVTSmartNotificationDayDefinition dayZeroSingleDefinition;
    int dayZeroHourOffset = 2;
    std::vector<KVTSmartNotificationTimeslotDefinition> timeslots;
    std::vector<KVTSmartNotificationDayDefinition> days;

    // The first timeslot containing the exact time (start hh:mm:00 <= time
    // <= end hh:mm:00 on that date), for the history.
    const KVTSmartNotificationTimeslotDefinition* FindSlotIdForTime(System::DateTime time) const;
    // The first timeslot containing the time's hours and minutes, for planning.
    const KVTSmartNotificationTimeslotDefinition* FindTimeSlotForTime(System::DateTime time) const;
    static bool IsTimeWithinTimeslot(const KVTSmartNotificationTimeslotDefinition& slot,
                                     System::DateTime time);
    int GetLastScheduledDayOffset() const { return static_cast<int>(days.size()); }
    const KVTSmartNotificationDayDefinition* FindDayDefinitionForDayOffset(int offset) const;
    static System::TimeSpan CompareDifference(TimeOnly a, TimeOnly b);
    static System::TimeSpan CompareAbsoluteDifference(TimeOnly a, TimeOnly b);
};

struct KVTSmartNotificationSystemConfiguration {
    static constexpr float MAXIMUM_TAG_PRIORITY_MODIFIER = 8.0f;
    static constexpr float ADDITIONAL_PRIORITY_IN_24_HOURS = 1.0f;
    static constexpr float ADDITIONAL_PRIORITY_HIGHEST_OPEN_TIMESLOT = 3.0f;
    static constexpr float ADDITIONAL_PRIORITY_HIGHEST_PLAY_TIMESLOT = 2.0f;
    static constexpr float ADDITIONAL_PRIORITY_SECOND_PLAY_TIMESLOT = 1.0f;

    KVTSmartNotificationScheduleDefinition timeSchedule;
    std::vector<KVTSmartNotificationTagDefinition> smartTags;
    KVTSmartNotificationCollectionDefinition smartCollection;

    // A later item with the same id replaces an earlier one.
    const KVTSmartNotificationItem* GetItemForRequestCode(std::int32_t code) const;
    // None (logged) for a text that does not read as a configuration.
    static std::optional<KVTSmartNotificationSystemConfiguration> FromJson(const std::string& text);

private:
    mutable std::optional<std::map<std::int32_t, std::size_t>> lookup_;
};

}  // namespace KVT::Common
