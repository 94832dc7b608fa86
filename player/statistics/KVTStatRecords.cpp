/*
 * Keeps the statistics' running values and moves them to and from the save store. An update
 * changes the record, marks it as holding data and, in the kinds that have links, passes the input
 * on to the linked records. The links are plain pointers followed synchronously, so linked records
 * must outlive their source and must not form a cycle. The flag for valid data decides whether a
 * loaded or merged record counts, which is why loading sets it from what was actually stored.
 * Arithmetic saturates, so a total never wraps to the opposite sign.
 */
#include "player/statistics/KVTStatRecords.h"

#include <algorithm>
#include <cmath>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTDataMergeReader.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredRange.h"
#include "foundations/util/KVTTextFormat.h"
#include "player/statistics/KVTStatDisplay.h"

namespace KVT::Stats {

using Common::KVTIStorageReader;
using Common::KVTIStorageWriter;
using Common::KVTLogger;

// The sum is formed in 64 bits and then clamped inside the two markers: 2147483646 + 5 stays
// 2147483646, which still reads as a value.
std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b) {
    const std::int64_t r = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(r, static_cast<std::int64_t>(kIntMin) + 1, kIntMax - 1));
}

std::int64_t SaturatingAdd64(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    // Two numbers overflow only when their signs agree, so the sign of b alone tells which end was
    // passed.
    if (__builtin_add_overflow(a, b, &r)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    }
    return r;
}

// ---- SingleIntRecord ----

void SingleIntRecord::SaveMyData(KVTIStorageWriter& writer) {
    // The raw value is written, not value(), so a minimum or maximum that was never set stores its
    // marker and loads as unset again.
    writer.SetInt(GetStorageKey(), _value);
}

void SingleIntRecord::LoadMyData(KVTIStorageReader& reader) {
    const std::string storageKey = GetStorageKey();
    // Without a stored key the record stays as it is; loading does not reset it first.
    if (!reader.HasKey(storageKey)) return;
    _value = reader.GetInt(storageKey, 0);
    hasValidData = !IsUnsetMarker(_value);
}

std::string SingleIntRecord::ValueString() const {
    return FormatN0(value());
}

void SingleIntRecord::Copy(const Record& source) {
    // A source of another kind leaves this record untouched. The key, the links and the merge
    // strategy are not copied.
    if (auto* s = dynamic_cast<const SingleIntRecord*>(&source)) {
        hasValidData = s->hasValidData;
        _value = s->_value;
    }
}

std::string SingleIntRecord::ToString() const {
    return "StatRecord: " + key + " = " + std::to_string(value());
}

// ---- IntRecord ----

bool IntRecord::Update(std::int32_t v) {
    _value = v;
    hasValidData = true;
    linkedRecords.Forward(v);
    return true;
}

void IntRecord::MergeNewDataFromCloud(KVTIStorageReader& newData, KVTIStorageReader* prevData) {
    if (mergeStrategy != Common::MergeStrategy::Delta &&
        mergeStrategy != Common::MergeStrategy::Selection) {
        return;
    }
    // A temporary record under the same key reads the same storage entry from the other store and
    // filters out the markers on the way.
    SingleIntRecord cloud(key);
    cloud.LoadMyData(newData);
    if (!cloud.HasValidData()) return;
    // With no earlier copy the baseline is 0, so a delta merge adds the whole cloud value.
    std::int32_t previous = 0;
    if (prevData) {
        SingleIntRecord prev(key);
        prev.LoadMyData(*prevData);
        if (prev.HasValidData()) previous = prev.value();
    }
    if (mergeStrategy == Common::MergeStrategy::Delta) {
        // Adds only what the cloud gained since the earlier copy: local 10, cloud 7 and previous 4
        // give 13. Going through Update also hands the merged value to the linked records.
        Update(SaturatingAdd(value(), static_cast<std::int64_t>(cloud.value()) - previous));
    } else {
        Update(
            Common::KVTDataMergeReader::GetSelectionMergeValue(value(), cloud.value(), previous));
    }
}

// ---- CumulativeRecord ----

std::int32_t CumulativeRecord::Update(std::int32_t inc) {
    // A marker is replaced instead of added to, since it stands for no value.
    _value = IsUnsetMarker(_value) ? inc : SaturatingAdd(_value, inc);
    hasValidData = true;
    // Links receive the increment, not the new total, so a linked maximum tracks the largest
    // single step.
    linkedRecords.Forward(inc);
    return value();
}

void CumulativeRecord::LoadMyData(KVTIStorageReader& reader) {
    SingleIntRecord::LoadMyData(reader);
    // Runs only for a value the base load accepted, so a marker is not clamped into a real total.
    // The upper bound stops one short of the marker.
    if (hasValidData) _value = Common::StoredClamp(GetStorageKey(), _value, 0, kIntMax - 1);
}

std::string CumulativeTimeRecord::ValueString() const {
    return ToTimeString(value());
}

// ---- Minimum and maximum ----

bool MaximumRecord::Update(std::int32_t v) {
    // The first value is a new best whatever its size. After that only a strictly greater one is:
    // 5 followed by 5 returns false.
    bool result = true;
    if (!hasValidData) {
        _value = v;
    } else {
        result = _value < v;
        _value = std::max(_value, v);
    }
    hasValidData = true;
    // Links get every value offered, including those that did not beat the maximum.
    linkedRecords.Forward(v);
    return result;
}

// Mirrors the maximum with a strictly smaller test, but has no links to forward to.
bool MinimumRecord::Update(std::int32_t v) {
    bool result = true;
    if (!hasValidData) {
        _value = v;
    } else {
        result = v < _value;
        _value = std::min(_value, v);
    }
    hasValidData = true;
    return result;
}

std::string MaximumTimeRecord::ValueString() const {
    return ToTimeString(value());
}
std::string MinimumTimeRecord::ValueString() const {
    return ToTimeString(value());
}

// ---- AverageRecord ----

float AverageRecord::Update(std::int32_t v) {
    sum = SaturatingAdd64(sum, v);
    // The count stops at its limit, because a wrapped, negative count would make value() report no
    // data.
    if (count < kIntMax) ++count;
    hasValidData = true;
    return value();
}

float AverageRecord::value() const {
    // The count is tested as well as the flag, since CombineDelta can leave a count of 0 on a
    // record marked valid.
    if (!hasValidData || count <= 0) return 0.0f;
    return static_cast<float>(sum) / static_cast<float>(count);
}

std::int32_t AverageRecord::intValue() const {
    // Round half to even explicitly, whatever the floating-point mode.
    const float avg = value();
    const float floor = std::floor(avg);
    const float diff = avg - floor;
    double r = floor;
    // An exact half moves up only from an odd floor: 2.5 gives 2, 3.5 gives 4 and -2.5, whose
    // floor is -3, gives -2.
    if (diff > 0.5f || (diff == 0.5f && std::fmod(floor, 2.0f) != 0.0f)) r = floor + 1.0;
    // Clamped as a double, which holds both int limits exactly, because converting an out-of-range
    // number to int is undefined.
    return static_cast<std::int32_t>(std::clamp<double>(r, kIntMin, kIntMax));
}

void AverageRecord::Combine(std::int64_t argSum, std::int32_t argCount) {
    if (argCount < 1) return;
    sum = SaturatingAdd64(sum, argSum);
    count = static_cast<std::int32_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(count) + argCount, kIntMax));
    hasValidData = true;
}

// Takes the change in sum and count between two copies: 100 over 10 with a new copy of 60 over 6
// and an old one of 40 over 4 becomes 120 over 12. A new copy without data changes nothing, and a
// freshly reset old copy counts as zero.
void AverageRecord::CombineDelta(const AverageRecord* newRecord, const AverageRecord* oldRecord) {
    if (!newRecord || !oldRecord || !newRecord->HasValidData()) return;
    sum = SaturatingAdd64(sum, newRecord->sum - oldRecord->sum);
    const std::int64_t c = static_cast<std::int64_t>(count) + newRecord->count - oldRecord->count;
    // The old copy may hold more values than the new one, so the count is kept from falling below
    // 0.
    count = static_cast<std::int32_t>(std::clamp<std::int64_t>(c, 0, kIntMax));
    hasValidData = true;
}

void AverageRecord::SaveMyData(KVTIStorageWriter& writer) {
    if (!hasValidData) return;
    const std::string storageKey = GetStorageKey();
    writer.SetLong(storageKey + "Sum", sum);
    writer.SetInt(storageKey + "Count", count);
}

void AverageRecord::LoadMyData(KVTIStorageReader& reader) {
    const std::string storageKey = GetStorageKey();
    // The sum's key stands for the pair, since saving writes both together.
    if (!reader.HasKey(storageKey + "Sum")) return;
    // Both numbers are read into locals first, so a refused count leaves the record's current
    // average whole.
    const std::int64_t storedSum = reader.GetLong(storageKey + "Sum", 0);
    const std::int32_t storedCount = reader.GetInt(storageKey + "Count", 0);
    if (storedCount < 0) {
        KVTLogger::LogError("[Statistics] Refused stored average " + key + ": negative count");
        return;
    }
    sum = storedSum;
    count = storedCount;
    hasValidData = count > 0;
}

std::string AverageRecord::ValueString() const {
    return FormatN2(value());
}
std::string AverageRecord::DecimalValueString() const {
    // Halves round away from zero here, unlike in IntValueString: an average of 2.5 shows as 3
    // here and as 2 there.
    return FormatN0(static_cast<std::int64_t>(std::llround(value())));
}
std::string AverageRecord::IntValueString() const {
    return FormatN0(intValue());
}

void AverageRecord::Copy(const Record& source) {
    if (auto* s = dynamic_cast<const AverageRecord*>(&source)) {
        sum = s->sum;
        count = s->count;
        hasValidData = s->hasValidData;
    }
}

std::string AverageRecord::ToString() const {
    return "StatRecord: " + key + " = " + Common::RoundTripText(value());
}

std::string AverageTimeRecord::ValueString() const {
    // The time text takes whole seconds, so the average is rounded first: 90.5 becomes 90 and
    // shows as 1:30.
    return ToTimeString(intValue());
}
std::string AverageTimeRecord::IntValueString() const {
    return ToTimeString(intValue());
}

// ---- RecentValuesRecord ----

RecentValuesRecord::RecentValuesRecord(std::string argKey, std::int32_t argMaxValuesAllowed)
    : Record(std::move(argKey)) {
    values.clear();
    hasValidData = false;
    // The default of 0 is ignored by the setter, so the limit stays 0 and the window is unbounded.
    SetMaxValuesAllowed(argMaxValuesAllowed);
}

void RecentValuesRecord::SetMaxValuesAllowed(std::int32_t m) {
    // Zero and negative limits are ignored, so a limit once set can be changed here but not
    // lifted.
    if (m <= 0 || m == maxValuesAllowed) return;
    maxValuesAllowed = m;
    UpdateValuesToLimit();
}

void RecentValuesRecord::UpdateValuesToLimit() {
    if (!hasValidData || maxValuesAllowed <= 0) return;
    if (values.size() > static_cast<std::size_t>(maxValuesAllowed)) {
        // Values are stored oldest first, so trimming cuts from the front and keeps the newest.
        values.erase(values.begin(), values.end() - maxValuesAllowed);
    }
}

std::int32_t RecentValuesRecord::Update(std::int32_t v) {
    values.push_back(v);
    hasValidData = true;
    // value() trims before it sums: with a limit of 3 and 1, 2, 3 kept, adding 4 leaves 2, 3, 4
    // and returns 9. The flag has to be set before this call, or nothing would be trimmed and 0
    // returned.
    return value();
}

void RecentValuesRecord::RemoveLast() {
    if (!values.empty()) values.pop_back();
}

void RecentValuesRecord::UpdateAverageByAmount(std::int32_t d) {
    // Shifting each value by d shifts the average by d as well, as long as nothing saturates: 2,
    // 3, 4 with d = 1 averages 4 instead of 3.
    for (std::int32_t& v : values) v = SaturatingAdd(v, d);
}

std::int32_t RecentValuesRecord::value() {
    UpdateValuesToLimit();
    // RemoveLast can empty the window without clearing the flag, so both are tested.
    if (!hasValidData || values.empty()) return 0;
    std::int32_t total = 0;
    for (std::int32_t v : values) total = SaturatingAdd(total, v);
    return total;
}

float RecentValuesRecord::averageValue() {
    // The sum comes first because it trims the window, and the size used as divisor must be the
    // trimmed one.
    const std::int32_t total = value();
    if (values.empty()) return 0.0f;
    return static_cast<float>(total) / static_cast<float>(values.size());
}

void RecentValuesRecord::Reset() {
    values.clear();
    hasValidData = false;
}

void RecentValuesRecord::SaveMyData(KVTIStorageWriter& writer) {
    if (!hasValidData || values.empty()) return;
    const std::string storageKey = GetStorageKey();
    // The count tells loading how many numbered keys belong to the window, so keys left over from
    // a longer one are not read.
    writer.SetInt(storageKey + "NUM_VALUES_SAVED", static_cast<std::int32_t>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        writer.SetInt(storageKey + "VALUES" + std::to_string(i), values[i]);
    }
}

void RecentValuesRecord::LoadMyData(KVTIStorageReader& reader) {
    const std::string storageKey = GetStorageKey();
    if (!reader.HasKey(storageKey + "NUM_VALUES_SAVED")) return;
    const std::int32_t n = reader.GetInt(storageKey + "NUM_VALUES_SAVED", 0);
    // The count is checked before the loop, so a damaged one can neither drive a huge read nor
    // touch the values already held.
    if (n < 0 || n > MAX_STORED_VALUES) {
        KVTLogger::LogError("[Statistics] Refused stored values of " + key + ": count " +
                            std::to_string(n));
        return;
    }
    for (std::int32_t i = 0; i < n; ++i) {
        values.push_back(reader.GetInt(storageKey + "VALUES" + std::to_string(i), 0));
    }
    hasValidData = !values.empty();
}

std::string RecentValuesRecord::ValueString() const {
    std::string text;
    for (std::int32_t v : values) text += FormatN0(v) + ", ";
    return text;
}

void RecentValuesRecord::Copy(const Record& source) {
    // The limit travels with the values, so the copy trims as its source does; a source of another
    // kind changes nothing.
    if (auto* s = dynamic_cast<const RecentValuesRecord*>(&source)) {
        values = s->values;
        hasValidData = s->hasValidData;
        maxValuesAllowed = s->maxValuesAllowed;
    }
}

}  // namespace KVT::Stats
