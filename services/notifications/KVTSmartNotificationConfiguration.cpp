/*
 * Parses the smart notification configuration from JSON and answers lookups on it: which timeslot
 * holds a time, which limit applies to a coming day, and which item belongs to a request code.
 * FromJson returns a completely read configuration or none. The slot, day and item lookups return
 * pointers into the configuration's own vectors, so a result is good only while those vectors stay
 * unchanged.
 */
#include "services/notifications/KVTSmartNotificationConfiguration.h"

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Common {

namespace {
int MinutesOfDay(System::DateTime t) {
    return t.Hour() * 60 + t.Minute();
}
}  // namespace

// Builds both bounds on the date of the given time, so seconds count. With a slot ending at 11:00,
// the time 11:00:30 is outside here but inside for IsTimeWithinTimeslot, which drops the seconds.
const KVTSmartNotificationTimeslotDefinition*
KVTSmartNotificationScheduleDefinition::FindSlotIdForTime(System::DateTime time) const {
    const auto day = time.Date();
    for (const auto& slot : timeslots) {
        const auto start = day.AddMinutes(slot.startTime.GetTotalMinutes());
        const auto end = day.AddMinutes(slot.endTime.GetTotalMinutes());
        if (start <= time && time <= end) return &slot;
    }
    return nullptr;
}

// Both ends are inclusive to the minute. A slot whose end lies before its start, such as 22:00 to
// 02:00, matches no time.
bool KVTSmartNotificationScheduleDefinition::IsTimeWithinTimeslot(
    const KVTSmartNotificationTimeslotDefinition& slot, System::DateTime time) {
    const int t = MinutesOfDay(time);
    return slot.startTime.GetTotalMinutes() <= t && t <= slot.endTime.GetTotalMinutes();
}

const KVTSmartNotificationTimeslotDefinition*
KVTSmartNotificationScheduleDefinition::FindTimeSlotForTime(System::DateTime time) const {
    for (const auto& slot : timeslots)
        if (IsTimeWithinTimeslot(slot, time)) return &slot;
    return nullptr;
}

const KVTSmartNotificationDayDefinition*
KVTSmartNotificationScheduleDefinition::FindDayDefinitionForDayOffset(int offset) const {
    // Offsets count from 1 because day zero has definitions of its own, so offset 1 is days[0];
    // with three days, 0 and 4 give null.
    if (offset < 1 || offset > GetLastScheduledDayOffset()) return nullptr;
    return &days[static_cast<std::size_t>(offset - 1)];
}

// The result is signed: 09:00 against 11:00 gives minus 120 minutes.
System::TimeSpan KVTSmartNotificationScheduleDefinition::CompareDifference(TimeOnly a, TimeOnly b) {
    return System::TimeSpan::FromMinutes(a.GetTotalMinutes() - b.GetTotalMinutes());
}

System::TimeSpan KVTSmartNotificationScheduleDefinition::CompareAbsoluteDifference(TimeOnly a,
                                                                                   TimeOnly b) {
    const int d = a.GetTotalMinutes() - b.GetTotalMinutes();
    return System::TimeSpan::FromMinutes(d < 0 ? -d : d);
}

const KVTSmartNotificationItem* KVTSmartNotificationSystemConfiguration::GetItemForRequestCode(
    std::int32_t code) const {
    // The index is built on the first call and kept, so the items have to be in place by then;
    // later changes to smartCollection are not picked up.
    if (!lookup_) {
        lookup_.emplace();
        // Positions are stored rather than pointers, so the index still fits after the
        // configuration is copied or moved.
        for (std::size_t i = 0; i < smartCollection.items.size(); ++i)
            (*lookup_)[static_cast<std::int32_t>(smartCollection.items[i].id)] = i;
    }
    auto found = lookup_->find(code);
    return found == lookup_->end() ? nullptr : &smartCollection.items[found->second];
}

namespace {

using nlohmann::json;

TimeOnly TimeFrom(const json& j) {
    // A missing "hours" throws, while missing "minutes" count as 0, so hours of 9 alone means
    // 09:00.
    return {j.at("hours").get<int>(), j.value("minutes", 0)};
}

KVTSmartNotificationDayDefinition DayFrom(const json& j) {
    return {j.value("notificationLimit", 1)};
}

}  // namespace

std::optional<KVTSmartNotificationSystemConfiguration>
KVTSmartNotificationSystemConfiguration::FromJson(const std::string& text) {
    const auto root = json::parse(text, nullptr, false);
    try {
        if (root.is_discarded() || !root.is_object()) throw std::runtime_error("not an object");
        KVTSmartNotificationSystemConfiguration c;
        // A key read with at is required, and its absence fails the whole read; one read with
        // value falls back to its default, so a timeslot without "weekday" gets weight 0.
        const auto& s = root.at("timeSchedule");
        c.timeSchedule.dayZeroDoubleTimeLimit = TimeFrom(s.at("dayZeroDoubleTimeLimit"));
        c.timeSchedule.dayZeroDoubleDefinition = DayFrom(s.at("dayZeroDoubleDefinition"));
        c.timeSchedule.dayZeroSingleTimeLimit = TimeFrom(s.at("dayZeroSingleTimeLimit"));
        c.timeSchedule.dayZeroSingleDefinition = DayFrom(s.at("dayZeroSingleDefinition"));
        c.timeSchedule.dayZeroHourOffset = s.value("dayZeroHourOffset", 2);
        for (const auto& t : s.at("timeslots"))
            c.timeSchedule.timeslots.push_back({t.at("id").get<int>(), TimeFrom(t.at("startTime")),
                                                TimeFrom(t.at("endTime")), t.value("weekday", 0.0f),
                                                t.value("weekend", 0.0f)});
        for (const auto& d : s.at("days")) c.timeSchedule.days.push_back(DayFrom(d));
        for (const auto& t : root.at("smartTags"))
            c.smartTags.push_back({static_cast<KVTSmartNotificationTag>(t.at("tag").get<int>()),
                                   t.value("normal", 1.0f), t.value("modEngage", 1.0f),
                                   t.value("modNotify", 2.0f), t.value("dayDecay", 3.0f),
                                   t.value("modDecay", 1.0f), t.value("dayZero", false)});
        for (const auto& i : root.at("smartCollection").at("items"))
            c.smartCollection.items.push_back(
                {static_cast<KVTSmartNotificationTag>(i.at("tag").get<int>()),
                 static_cast<KVTRequestCodes>(i.at("id").get<int>()),
                 static_cast<DateSetting>(i.value("date", 0)), i.value("modPriority", 0.0f)});
        return c;
    } catch (const std::exception& e) {
        KVTLogger::LogError(std::string("Smart notifications: the configuration does not read: ") +
                            e.what());
        return std::nullopt;
    }
}

}  // namespace KVT::Common
