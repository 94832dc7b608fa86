/*
 * Keeps weekly, maximum, summed and per-day statistics and saves their extra dates and flags
 * beside the base record's data. Weekly and per-day updates compare a stored date with the clock
 * first, so an ended week is closed, or skipped days are filled in, before the new value goes in.
 * A weekly record also passes its running value on to linked best-week records. Sums and quotients
 * are worked out from other records on request and store nothing. Saves and loads run the base
 * class first, because the extra keys depend on hasValidData.
 */
#include "player/statistics/TBXStatRecords.h"

#include <algorithm>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "player/statistics/KVTStatDisplay.h"

namespace TBX::Stats {

using KVT::Common::KVTDateTime;
using KVT::Common::KVTIStorageReader;
using KVT::Common::KVTIStorageWriter;
using KVT::System::DateTime;

namespace {
// These suffixes are joined directly to a record's storage key and so belong to the saved format:
// after a change, existing saves would read as unset.
constexpr std::string_view kLastRolloverDate = "LAST_ROLLOVER_DATE";
constexpr std::string_view kIncreased = "INCREASED";
constexpr std::string_view kCurrentDate = "CURRENT_DATE";

// The day a week's record last rolled over: a real date of this game's years.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXStatRecords",
    {{"KVTStat.*LAST_ROLLOVER_DATE", KVT::Common::kEarliestStoredDateTicks,
      KVT::Common::kLatestStoredDateTicks, true}}};

std::int32_t SumOf(const std::vector<CumulativeRecord*>& list) {
    std::int32_t total = 0;
    for (const CumulativeRecord* r : list) {
        // Null entries are skipped, and a total that grows too large saturates instead of
        // wrapping.
        if (r) total = KVT::Stats::SaturatingAdd(total, r->value());
    }
    return total;
}
}  // namespace

// ---- ThisWeekRecord ----

ThisWeekRecord::ThisWeekRecord(std::string argKey, KVT::System::DayOfWeek argRolloverDay,
                               int argRolloverHour,
                               std::vector<MaximumRecord*> argLinkedBestWeekRecords,
                               bool argIsAMaximumRecord, bool argTracksUpdates)
    : IntRecord(std::move(argKey), KVT::Common::MergeStrategy::None),
      isAMaximumRecord(argIsAMaximumRecord),
      rolloverDay(argRolloverDay),
      rolloverHour(std::clamp(argRolloverHour, 0, 23)),
      linkedBestWeekRecords(std::move(argLinkedBestWeekRecords)),
      tracksUpdates(argTracksUpdates) {}

DateTime ThisWeekRecord::GetEndDateForEventTimeWithinSchedule(DateTime date,
                                                              KVT::System::DayOfWeek rolloverDay,
                                                              int rolloverHour) {
    const int d = static_cast<int>(date.DayOfWeek());
    const int r = static_cast<int>(rolloverDay);
    // Gives 1 to 7 days, never 0. With the rollover on day 1, a date on day 3 adds 1 - 3 + 7 = 5;
    // with the rollover on day 5 it adds 2.
    const int add = r < d ? r - d + 7 : (r == d ? 7 : r - d);
    // The week after the largest date has no end: it never rolls over.
    if (date.Date() > DateTime::MaxValue().AddDays(-8)) return DateTime::MaxValue();
    const DateTime day = date.Date().AddDays(add);
    return DateTime(day.Year(), day.Month(), day.Day(), rolloverHour, 0, 0);
}

void ThisWeekRecord::PushToBestWeekRecords(std::int32_t v) {
    for (MaximumRecord* best : linkedBestWeekRecords) {
        if (best) best->Update(v);
    }
}

// An unset date counts as a week long past, so calling this on a fresh record starts its week.
// However many weeks were missed, the value is pushed once and the new week is reckoned from now.
void ThisWeekRecord::UpdateRolloverDate() {
    const DateTime now = KVTDateTime::Now();
    if (now <= GetEndDateForEventTimeWithinSchedule(lastRolloverDate, rolloverDay, rolloverHour)) {
        return;
    }
    // Must come before the value is cleared, or the best-week records would be given 0.
    PushToBestWeekRecords(value());
    _value = 0;
    hasBeenIncreased = false;
    lastRolloverDate = now;
}

bool ThisWeekRecord::Update(std::int32_t v) {
    hasValidData = true;
    // Without a start date, UpdateRolloverDate would treat the week as ended and clear the value.
    if (lastRolloverDate == DateTime::MinValue()) lastRolloverDate = KVTDateTime::Now();
    UpdateRolloverDate();
    const std::int32_t old = value();
    const std::int32_t next =
        isAMaximumRecord ? std::max(old, v) : KVT::Stats::SaturatingAdd(old, v);
    _value = next;
    // Pushes the running value, not v, so the linked records are up to date before the week ends.
    PushToBestWeekRecords(next);
    if (tracksUpdates && next > old) hasBeenIncreased = true;
    return true;
}

void ThisWeekRecord::Reset() {
    IntRecord::Reset();
    lastRolloverDate = DateTime::MinValue();
    hasBeenIncreased = false;
}

void ThisWeekRecord::SaveMyData(KVTIStorageWriter& writer) {
    IntRecord::SaveMyData(writer);
    if (!hasValidData) return;
    const std::string storageKey = GetStorageKey();
    if (lastRolloverDate != DateTime::MinValue()) {
        writer.SetDateTime(storageKey + std::string(kLastRolloverDate), lastRolloverDate);
    }
    if (hasBeenIncreased) writer.SetBool(storageKey + std::string(kIncreased), true);
}

void ThisWeekRecord::LoadMyData(KVTIStorageReader& reader) {
    IntRecord::LoadMyData(reader);
    if (!hasValidData) return;
    const std::string storageKey = GetStorageKey();
    // Unset (never rolled over) is kept.
    const std::string dateKey = storageKey + std::string(kLastRolloverDate);
    lastRolloverDate = kStoredKeys.ClampDate(
        dateKey, reader.GetDateTime(dateKey, DateTime::MinValue()), DateTime::MinValue());
    hasBeenIncreased = reader.GetBool(storageKey + std::string(kIncreased), false);
}

// ---- TrackableMaximumRecord ----

bool TrackableMaximumRecord::Update(std::int32_t v) {
    // Read before the base update, which may replace it. An unset maximum reads as 0, so a first
    // value of -3 does not count as a rise.
    const std::int32_t old = value();
    MaximumRecord::Update(v);
    if (value() > old) hasBeenIncreased = true;
    return true;
}

void TrackableMaximumRecord::Reset() {
    MaximumRecord::Reset();
    hasBeenIncreased = false;
}

void TrackableMaximumRecord::SaveMyData(KVTIStorageWriter& writer) {
    MaximumRecord::SaveMyData(writer);
    if (hasValidData && hasBeenIncreased) {
        writer.SetBool(GetStorageKey() + std::string(kIncreased), true);
    }
}

void TrackableMaximumRecord::LoadMyData(KVTIStorageReader& reader) {
    MaximumRecord::LoadMyData(reader);
    // Assigned in both cases, so loading a record without data clears an earlier flag.
    hasBeenIncreased =
        hasValidData && reader.GetBool(GetStorageKey() + std::string(kIncreased), false);
}

// ---- Derived records ----

std::int32_t CombinedAllModesCumulativeRecord::GetValue() const {
    return SumOf(cumulativeRecords);
}

std::string CombinedAllModesCumulativeRecord::ValueString() const {
    return KVT::Stats::FormatN0(GetValue());
}

float CalculatedPercentageRecord::value() const {
    if (valueRecords.empty() || dividerRecords.empty()) return 0.0f;
    const std::int32_t divider = SumOf(dividerRecords);
    // Avoids a division by zero. The result is a fraction: 3 out of 4 gives 0.75.
    if (divider == 0) return 0.0f;
    return static_cast<float>(SumOf(valueRecords)) / static_cast<float>(divider);
}

std::string CalculatedPercentageRecord::ValueString() const {
    return KVT::Stats::FormatPercent(value(), 2);
}

std::string FormatModelRecordValue(std::int32_t value) {
    return KVT::Stats::FormatN0(value);
}

// ---- DatedRollingValuesRecord ----

void DatedRollingValuesRecord::UpdateValuesToLimit() {
    if (maxValuesAllowed > 0) {
        // Has to be tested before the padding loop, which brings the size up to the limit. A
        // padded record counts as holding data even if no update was made.
        if (!hasValidData && values.size() < static_cast<std::size_t>(maxValuesAllowed)) {
            hasValidData = true;
        }
        while (values.size() < static_cast<std::size_t>(maxValuesAllowed)) values.push_back(0);
    }
    RecentValuesRecord::UpdateValuesToLimit();
}

std::int32_t DatedRollingValuesRecord::Update(std::int32_t v) {
    const DateTime previous = currentDate;
    hasValidData = true;
    currentDate = KVTDateTime::Now();
    if (previous == DateTime::MinValue() || values.empty()) {
        values.push_back(v);
    } else {
        // Counts calendar days, not elapsed hours: an update at 23:50 and the next at 00:10 are
        // one day apart.
        const std::int64_t days =
            (currentDate.Date() - previous.Date()).Ticks() / KVT::System::TimeSpan::TicksPerDay;
        if (days == 0) {
            values.back() = KVT::Stats::SaturatingAdd(values.back(), v);
        } else if (days < 0) {
            // The clock may have gone back further than the list reaches, and pop_back on an empty
            // vector is undefined, hence the second condition.
            for (std::int64_t i = 0; i < -days && !values.empty(); ++i) values.pop_back();
            values.push_back(v);
        } else {
            // More skipped days than the window holds only leave zeros.
            const std::int64_t cap =
                maxValuesAllowed > 0 ? maxValuesAllowed : RecentValuesRecord::MAX_STORED_VALUES;
            // The days between the two updates had no value. If the last update was on the 1st and
            // today is the 4th, days is 3 and two zeros go in before v. The cap keeps a long
            // absence from inserting a huge run.
            const std::int64_t zeros = std::min<std::int64_t>(days - 1, cap);
            values.insert(values.end(), static_cast<std::size_t>(zeros), 0);
            values.push_back(v);
        }
    }
    return value();
}

void DatedRollingValuesRecord::Reset() {
    RecentValuesRecord::Reset();
    currentDate = DateTime::MinValue();
}

void DatedRollingValuesRecord::SaveMyData(KVTIStorageWriter& writer) {
    RecentValuesRecord::SaveMyData(writer);
    if (hasValidData && currentDate != DateTime::MinValue()) {
        writer.SetDateTime(GetStorageKey() + std::string(kCurrentDate), currentDate);
    }
}

void DatedRollingValuesRecord::LoadMyData(KVTIStorageReader& reader) {
    RecentValuesRecord::LoadMyData(reader);
    if (!hasValidData) return;
    const std::string ownKey = GetStorageKey() + std::string(kCurrentDate);
    // The record's own key wins. The bare suffix, which names no record, is read only when the own
    // key is missing; with neither present the date stays unset and the next update simply
    // appends.
    if (reader.HasKey(ownKey) || !reader.HasKey(kCurrentDate)) {
        currentDate = reader.GetDateTime(ownKey, DateTime::MinValue());
    } else {
        currentDate = reader.GetDateTime(kCurrentDate, DateTime::MinValue());
    }
}

}  // namespace TBX::Stats
